#pragma once
// What the 5-tone window edits, without the window: a working copy of the
// 5-tone block and the texts of everything the window shows - the decode
// and timing lists (elements 1..12 of one list array), the own ID, the
// seven decode digit ticks, side tone and "show any ID", the PTT ID start
// and end codes with their standard and tone length, the decode entry
// shown, the tone table and the encode grid's cells. The cells are written
// as the window fills, stores and resets them, and read back where the
// window reads them: a row shown as not in use stores standard 0, tone
// length 70 and an empty name.
//
// Showing the copy corrects values the lists cannot show, in the copy only;
// closing without OK leaves the block as it was. OK stores the open cell
// editor, the settings, the codes and the decode entry shown into the copy
// and checks the kill, stun and wake-up codes; commit writes the copy into
// the working data set and repairs the references to its entries.
//
// The model is the special call dialog's host: the dialog composes into
// the copy and the boxes and cells shown here. Grid rows are 1..100 (row r
// is encode entry r), columns 0 (number), 1 (special call marker), 2
// (code), 3 (standard), 4 (tone length), 5 (name).

#include "editors/signalling/five_tone_call_codes.h"

#include "codeplug/data_set.h"
#include "codeplug/grid_refills.h"
#include "codeplug/signalling.h"
#include "common/language_keys.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

class LangTexts;

inline constexpr int EncodeGridRows = 100;
inline constexpr int EncodeGridColumns = 6;
inline constexpr int DecodeEntryCount = 16;
inline constexpr int DecodeDigitFlagCount = 7;
// Elements 1..12 of the decode and timing list array.
inline constexpr int FiveToneChoiceCount = 12;

namespace fivetone {
// The lists' elements by meaning.
inline constexpr int DecodeStandard = 1;
inline constexpr int DecodeResponse = 2;
inline constexpr int DecodePeriod = 3;
inline constexpr int StopTime = 9;
inline constexpr int StopCode = 10;
} // namespace fivetone

struct FiveToneChoiceSpec {
    int element;                     // 1..12
    LangKey caption;
    std::u16string_view helpTag;
};
// In element order.
const std::array<FiveToneChoiceSpec, FiveToneChoiceCount>& fiveToneChoiceSpecs();

// The editors laid over the encode grid's cells.
enum class GridEditor : int { None, Code, Standard, Period, Name };

struct EncodeCell {
    int row = 0;
    int column = 0;

    bool operator==(const EncodeCell&) const = default;
};

// The code's characters from start (counted from 1), count of them, each
// "E" replaced by the character before it ("1EE", 1, 3 -> "11E").
std::u16string mid5ToneNoE(std::u16string_view text, int start, int count);

class FiveToneModel final : public SpecialCallHost {
public:
    // ansiCodePage decodes the messages of data calls.
    FiveToneModel(const Tone5Data& stored, const LangTexts& texts, int ansiCodePage);

    // Decode and timing lists, elements 1..12; -1 when nothing is chosen.
    const std::vector<std::u16string>& items(int element) const { return list(element).items; }
    int chosen(int element) const { return list(element).chosen; }
    // The user's choice: the decode standard brings its tone length and
    // table, the stop code switches the stop time on or off.
    void choose(int element, int position);
    bool stopTimeEnabled() const { return stopTimeEnabled_; }

    const std::u16string& ownId() const { return ownId_; }
    bool setOwnId(std::u16string text);
    // Leaving the own-ID box: an open code editor stored and closed, every
    // setting stored and the whole copy shown again.
    void leaveOwnId();

    bool digitFlag(int k) const { return digitFlags_[static_cast<std::size_t>(k)]; }
    void setDigitFlag(int k, bool on) { digitFlags_[static_cast<std::size_t>(k)] = on; }
    bool sideTone() const { return sideTone_; }
    void setSideTone(bool on) { sideTone_ = on; }
    bool showAnyId() const { return showAnyId_; }
    void setShowAnyId(bool on) { showAnyId_ = on; }

    // The 15 standard names and the tone lengths "30".."100".
    const std::vector<std::u16string>& standardItems() const { return standards_; }
    const std::vector<std::u16string>& periodItems() const { return periods_; }

    // PTT ID codes: 0 start, 1 end.
    const std::u16string& pttCode(int k) const { return ptt_[static_cast<std::size_t>(k)].code; }
    bool setPttCode(int k, std::u16string text);
    // Leaving the box: the open cell editor stored, repeats compressed.
    void leavePttCode(int k);
    int pttStandard(int k) const { return ptt_[static_cast<std::size_t>(k)].standard; }
    void choosePttStandard(int k, int position);
    int pttPeriod(int k) const { return ptt_[static_cast<std::size_t>(k)].period; }
    void choosePttPeriod(int k, int position);

    // Decode entries: the selector "1".."16", the entry shown (0 before the
    // first), its function, response, code and name.
    const std::vector<std::u16string>& entryItems() const { return entryItems_; }
    int chosenEntry() const { return entryChosen_; }
    int shownEntry() const { return shownEntry_; }
    // The entry shown before is stored first.
    void selectDecodeEntry(int position);
    const std::u16string& decodeFrameCaption() const { return frameCaption_; }
    const std::vector<std::u16string>& functionItems() const { return functionItems_; }
    int function() const { return function_; }
    // The response list and the name box follow the function.
    void chooseFunction(int position);
    const std::vector<std::u16string>& responseItems() const { return responseItems_; }
    int response() const { return response_; }
    void chooseResponse(int position);
    bool responseEnabled() const { return responseEnabled_; }
    const std::u16string& decodeCode() const { return decodeCode_; }
    bool setDecodeCode(std::u16string text);
    const std::u16string& decodeName() const { return decodeName_; }
    bool setDecodeName(std::u16string text);
    bool nameEnabled() const { return nameEnabled_; }

    // The tone table of the standard chosen last.
    const std::u16string& toneTable() const { return toneTable_; }
    // After the user tones dialog: the decode standard's table.
    void showDecodeStandardTable();

    // Encode grid cells, row 1..100, column 0..5.
    const std::u16string& cell(int row, int column) const;

    // A double-click on (row, column) first asks whether to reset the
    // special call there.
    bool asksReset(int row, int column) const;
    // The entry loses its code (count 0, blanks); its marker and code
    // cells are emptied; nothing else changes.
    void resetSpecialCall(int row);
    // A double-click on (row, column): the editor opened, after the one
    // opened before has been stored, or None.
    GridEditor openCell(int row, int column);
    GridEditor openEditor() const { return editor_; }
    // The cell of the editor opened last (row 0 when none or after the
    // Special button closed a code editor).
    EncodeCell editedCell() const { return edited_; }
    const std::u16string& editorText(GridEditor e) const;
    bool setEditorText(GridEditor e, std::u16string text);
    // The standard and tone length editors' chosen positions (-1: none).
    int editorChoice(GridEditor e) const;
    // The user's choice in the standard editor: the row's tone length
    // follows at once.
    void chooseEditorStandard(int position);
    void chooseEditorPeriod(int position);
    // Stores the open editor into its entry and cell; it stays open.
    void saveCell();
    // Stores the open editor and closes it (the editor lost the focus, the
    // grid scrolled).
    void closeEditor();
    // Enter in the open editor, with the grid's current cell: the cell to
    // move to.
    EncodeCell enterMove(GridEditor e, EncodeCell current) const;

    // The encode grid's current row, which the special call dialog serves.
    void setCurrentGridRow(int row) { gridRow_ = row; }
    // Before the special call dialog opens for an encode entry: an open
    // code editor stored and closed.
    void prepareEncodeSpecial();

    // OK's checks, after the open editor, the settings and the decode entry
    // shown have been stored: the messages of the failed checks (none: OK
    // may commit).
    std::vector<LangKey> ok();
    // The kill, stun and wake-up check on the copy: 60350 alone, or 60300
    // and/or 60301.
    std::vector<LangKey> checkKillStunWake() const;
    // The copy into the working data set, the references repaired.
    GridRefills commit(DataSet& d) const;

    const Tone5Data& data() const { return copy_; }
    Tone5Data& data() { return copy_; }

    // SpecialCallHost.
    Tone5Data& workingTone5() override { return copy_; }
    std::u16string selfId() const override { return ownId_; }
    int currentEncodeRow() const override { return gridRow_; }
    void setPttIdCode(SpecialCallTarget target, std::u16string_view code) override;
    void showSpecialEntry(int entry, std::u16string_view kindName, std::u16string_view shownCode) override;

private:
    struct Choice {
        std::vector<std::u16string> items;
        std::vector<int> values;  // the stored value of each entry
        int chosen = -1;
    };
    struct PttCode {
        std::u16string code;
        int standard = 0;
        int period = 0;
    };
    Choice& list(int element) { return choices_[static_cast<std::size_t>(element - 1)]; }
    const Choice& list(int element) const { return choices_[static_cast<std::size_t>(element - 1)]; }
    std::u16string& cellAt(int row, int column);
    std::u16string standardText(int position) const;

    void showAll();
    void showRow(int row);
    void showPtt(int k);
    void storeSettings();
    void storeEntry(int n);
    void showInfoCode();
    void saveInfoCode(int entry);
    void showTable(std::u16string_view name);

    const LangTexts& texts_;
    int ansiCodePage_;
    Tone5Data copy_;
    std::array<Choice, FiveToneChoiceCount> choices_;
    bool stopTimeEnabled_ = false;
    std::u16string ownId_;
    std::array<bool, DecodeDigitFlagCount> digitFlags_{};
    bool sideTone_ = false;
    bool showAnyId_ = false;
    std::vector<std::u16string> standards_;
    std::vector<std::u16string> periods_;
    std::array<PttCode, 2> ptt_;

    std::vector<std::u16string> entryItems_;
    int entryChosen_ = -1;
    int shownEntry_ = 0;
    std::u16string frameCaption_;
    std::vector<std::u16string> functionItems_;
    int function_ = -1;
    std::vector<std::u16string> responseItems_;
    int response_ = -1;
    bool responseEnabled_ = true;
    std::u16string decodeCode_;
    std::u16string decodeName_;
    bool nameEnabled_ = true;

    std::u16string toneTable_;
    std::vector<std::array<std::u16string, EncodeGridColumns>> cells_;  // rows 0..100; row 0 unused
    GridEditor editor_ = GridEditor::None;
    EncodeCell edited_;
    std::u16string codeEditor_;
    std::u16string nameEditor_;
    int standardEditor_ = -1;
    int periodEditor_ = -1;
    int gridRow_ = 0;
};

} // namespace qm
