#pragma once
// What the options window edits, without the window: a working copy of the
// general options (the main option record, the prompt tones and the
// further options) and the GPS text, the rows, choice and state of each of
// the 169 choices, and the texts of the text boxes. Choosing a row stores
// its value into the working copy and runs the choice's follow-ups, which
// may choose rows of other choices in turn; the opening shows the working
// copy by choosing the row of every stored value. OK writes the working
// copy into the working data set; closing without it leaves the data as
// they were.

#include "editors/options/option_elements.h"
#include "editors/options/option_pages.h"
#include "editors/options/tone_playback.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

struct ProgramContext;
class LangTexts;

struct ChoiceState {
    std::vector<OptionRow> rows;
    int selected = -1;  // -1: no row chosen
    bool enabled = true;
    bool visible = false;
    std::uint32_t rowsRevision = 0;  // counts the times the rows were built
};

class OptionsModel {
public:
    // Key help sentences go to quickHelp (the main window's quick-help pane).
    OptionsModel(ProgramContext& ctx, const LangTexts& texts,
                 std::function<void(std::u16string_view)> quickHelp = {});

    // The opening: the working copy taken from the working data set, the
    // rows of every choice built, what shows decided, then every stored
    // value shown, in the show order, with follow-ups that only a user's
    // change needs (power save and backlight, start-up zone) left out.
    void open();
    bool isLoading() const { return loading_; }

    const ChoiceState& choice(int n) const { return choices_[static_cast<std::size_t>(n)]; }
    // Chooses a row (-1 for none): its value is stored and its follow-ups
    // run, nested. The row already chosen changes nothing; no row stores
    // nothing.
    void choose(int n, int row);

    const std::u16string& text(BoxId box) const { return texts_[static_cast<std::size_t>(boxSlot(box))]; }
    // A typed text: only the characters the box accepts are kept.
    void edit(BoxId box, std::u16string_view typed);
    // The box loses the focus: its frequency or tone is checked, clamped
    // and shown again. A frequency takes effect in the working copy here.
    void leave(BoxId box);
    bool isShown(BoxId box) const;
    bool bluetoothFrameShown() const;

    // The tone boxes checked and stored into the working copy (OK, Play).
    void saveToneTip();
    std::array<ToneStep, TonesPerFrame> toneSteps(int frame) const;

    // OK: the boxes stored, then the working copy into the working data set.
    void commit();

    // The choice where the focus enters a page from the tab strip, and the
    // one whose loss of focus hands it to OK: the first shown candidate of
    // the page table, -1 for none.
    int pageFirstElement(int page) const;
    int pageLastElement(int page) const;

    const OptionData& recordC() const { return recordC_; }
    const OptionToneTips& partA() const { return partA_; }
    const OptionDataEx& partB() const { return partB_; }

private:
    RowSources rowSources(int startupZone) const;
    bool switchOn(int optionSwitch) const;
    bool shownByRule(const OptionElement& e) const;
    void buildRows(int n, std::vector<OptionRow> rows);
    void chooseValue(int n, int value);
    void showElement(int n);
    int shownValue(int n);
    int rowValue(int n) const;

    std::int32_t fieldValue(const OptionField& field);
    void storeField(const OptionField& field, std::int32_t value);
    std::uint8_t& fieldByte(const OptionField& field);
    void store(int n);
    void followUp(int n);

    void enableVfoMemory(int displayModeRow);
    void rebuildVoxDetection();
    void refillStartupChannels(int channelElement);
    void showHelpSentence(int n);

    void leaveLimit(int i);
    void orderRange(int first);
    std::u16string& boxText(BoxId box) { return texts_[static_cast<std::size_t>(boxSlot(box))]; }
    void fillBoxes();

    ProgramContext& ctx_;
    const LangTexts& langTexts_;
    std::function<void(std::u16string_view)> quickHelp_;

    OptionData recordC_{};
    OptionToneTips partA_{};
    OptionDataEx partB_{};
    std::array<ChoiceState, OptionElementCount> choices_;
    std::array<std::u16string, BoxCount> texts_;
    std::array<bool, LimitBoxCount> limitEdited_{};
    bool loading_ = false;
};

} // namespace qm
