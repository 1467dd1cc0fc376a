#pragma once
// The channel dialog's model: one channel record (rows 1 to 4000, then VFO
// A and VFO B), or in template mode the default channel template, edited in
// a working copy through the controls of channel_controls.h.
//
// Loading fills the lists once per opening, shows the record, applies the
// check box couplings once to what it shows (reverse wins over talk
// around; the analog APRS mute ticks the digital APRS receive box), and
// ends with the channel kind's rules. While it shows, a list selection
// writes nothing into the working copy, except the tone lists: a tone
// outside its list shows and stores the first row. Afterwards every choice,
// tick and text the user leaves goes into the working copy at once, with
// the rules that follow from it (the kind table, the encryption rows, the
// squelch modes, the colour codes of the DMR mode, the APRS rows, the
// couplings of the check boxes, the frequencies against the band). The
// store step copies the working copy back with the name and the transmit
// contact taken from their controls; OK also takes the power list as it
// stands.

#include "editors/channels/channel_controls.h"
#include "program/contact_picker.h"
#include "program/program_lang_texts.h"
#include "program/record_dialog.h"

#include <array>
#include <string>
#include <vector>

namespace qm {

struct ProgramContext;
class UserInterface;

// What the dialog remembers from one opening to the next: whether the user
// ever picked a contact, and whether the help tips of the lists and the
// frequency boxes are off (a digital channel after a contact was picked).
struct ChannelEditorMemory {
    bool contactChosen = false;
    bool tipsOff = false;
};

// The user-defined CTCSS tone of a text: its value held to 50.0 .. 260.0 Hz,
// as "#0.0"; "251.1" for a text that is no number.
std::u16string checkDefindCtcss(std::u16string_view text);

class ChannelEditor final : public RecordModel {
public:
    // picker: the contact picker the contact button opens.
    ChannelEditor(ProgramContext& ctx, UserInterface& ui, ChannelEditorMemory& memory, ContactPicker picker);

    std::u16string keyField() const override;
    int nameBox() const override { return NameBox; }
    void writeFields(DataSet& data, int recordIndex) override;
    // Template mode's OK: the template takes the working copy, and the
    // template file is written.
    void storeTemplate();

    void choose(int control, int index) override;
    void tick(int control, bool checked) override;
    void editText(int control, std::u16string_view text) override;
    void press(int control) override;
    bool tipOnFocus(int control) const override;

    // The working copy.
    const ChannelData& working() const { return edit_; }
    // The text the contact button carries beside its caption: the contact's
    // radio ID, a blank and its call-type text.
    const std::u16string& contactText() const { return contactText_; }

    // The channel kind's rules: what is enabled, shown and chosen for kind
    // 0 analog, 1 digital, 2 and 3 mixed, with the encryption rows by the
    // encryption key mode.
    void applyTypeRules(int kind);

protected:
    void show(const DataSet& data, const RecordPosition& position) override;
    void boxEntered(int control) override;
    void boxLeft(int control) override;
    void beforeStore(StoreMove move) override;

private:
    void setTexts();
    void fillLists();
    void showRecord();
    std::vector<std::u16string> rowsOf(const ChoiceDesign& design) const;

    // A selection made by the dialog runs the list's rule as a choice of the
    // user does, when it changes the selection.
    void select(int control, int index);
    // The row at the value's position; row 0 for a value outside the list.
    void selectIndex(int control, int value);
    // The first row with that text, else row 0 (none in an empty list).
    void selectText(int control, std::u16string_view text);
    void showChoice(const ChoiceDesign& design);
    void choiceRule(int control);
    void storeChoice(const ChoiceDesign& design);
    void followChoice(int control);
    void setTick(int control, bool checked);
    void tickRule(int control);

    void showToneLists();
    void setTxPermitList(int kind);
    void enableSignalIdList(int kind);
    void setSquelchList();
    void rebuildColourCodes();
    void applyAprsReportRules();
    void applyEncryptionRules(int kind);
    void applyFrequencyTexts();
    void applyCtcssText();
    void applyNameRule();
    void showContact(std::u16string name, std::u16string text);
    // The working copy as it is stored: its name and transmit contact from
    // their controls.
    ChannelData storedChannel(const DataSet& data) const;
    void enable(std::initializer_list<int> controls, bool enabled);
    int index(int control) const { return form_[control].index; }

    std::u16string text(LangKey key) const { return texts_.text(key); }
    std::u16string masterText(ChannelMaster master) const;
    int encryptKeyMode() const;
    bool isTemplate() const;
    int row() const { return position_.row; }

    ProgramContext& ctx_;
    UserInterface& ui_;
    ChannelEditorMemory& memory_;
    ContactPicker picker_;
    ProgramLangTexts texts_;

    const DataSet* data_ = nullptr;
    RecordPosition position_;
    ChannelData edit_{};
    std::u16string contactText_;
    bool loading_ = false;
    bool filled_ = false;

    // The master lists and the row each has chosen, by ChannelMaster.
    static constexpr std::size_t MasterCount = 6;
    std::array<std::vector<std::u16string>, MasterCount> masters_;
    std::array<int, MasterCount> masterIndex_{};
};

} // namespace qm
