#pragma once
// What the 2-tone window edits, without the window: working copies of the
// 2-tone block (its encode list included) and of the 16 decode entries,
// the rows and choice of the six choice lists, the single decode pair's
// two tone boxes, and the editors laid over the grids' cells with the cell
// each last opened on. OK stores everything into the copies, writes them
// into the working data set and repairs the references into the lists;
// closing without OK leaves the data as they were.
//
// Grid rows are 1-based: encode row r is encode entry r (1..24), decode
// row r is decode entry r - 1 (rows 1..16).

#include "editors/signalling/two_tone_cells.h"

#include "codeplug/data_set.h"
#include "codeplug/grid_refills.h"
#include "common/language_keys.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

class LangTexts;

enum class TwoToneChoice : int { Tone1, Tone2, LongTone, Interval, ResetTime, DecodeAck };
inline constexpr int TwoToneChoiceCount = 6;

struct TwoToneChoiceSpec {
    int element;                        // ComboBox1 element; the response list is ComboBox2 element 0
    LangKey caption;
    std::u16string_view helpTag;
    std::uint8_t Tone2Data::*field;     // stored value = position + offset
    int offset;
    int defaultPosition;                // shown for a stored value no entry has
};
const TwoToneChoiceSpec& twoToneChoiceSpec(TwoToneChoice choice);

inline constexpr int EncodeRows = 24;
inline constexpr int DecodeRows = Tone2DecodeCount;

// The editors over the grid cells.
enum class CellEditor : int {
    None,
    EncodeTone,      // encode columns 1 and 2
    EncodeName,      // encode column 3
    DecodeFirst,     // decode column 1
    DecodeSecond,    // decode column 2
    DecodeResponse,  // decode column 3, a choice of the responses
    DecodeName,      // decode column 4
};
inline constexpr int CellEditorCount = 7;

struct GridCell {
    int row = 0;
    int column = 0;

    bool operator==(const GridCell&) const = default;
};

// What a grid does when its current cell asks for an editor: the editor
// opened over the cell, or, for a row whose entry has no first tone yet,
// none and the cell of column 1 to move to instead.
struct CellOpening {
    CellEditor editor = CellEditor::None;
    GridCell cell;
};

class TwoToneModel {
public:
    TwoToneModel(const DataSet& d, const LangTexts& texts);

    const std::vector<std::u16string>& items(TwoToneChoice c) const { return choices_[index(c)].items; }
    int chosen(TwoToneChoice c) const { return choices_[index(c)].chosen; }
    void choose(TwoToneChoice c, int position);
    bool sideTone() const { return sideTone_; }
    void setSideTone(bool on) { sideTone_ = on; }

    // The single decode pair's boxes (0 first tone, 1 second tone).
    const std::u16string& pairText(int box) const { return pairTexts_[static_cast<std::size_t>(box)]; }
    bool setPairText(int box, std::u16string text);
    // Leaving a pair box: no text 0, no number 2000, then within 288..3106,
    // shown as a plain number.
    void leavePair(int box);

    EncodeRow encodeRowAt(int row) const { return encodeRow(encodeEntry(row)); }
    DecodeRow decodeRowAt(int row) const { return decodeRow(decodeEntry(row), items(TwoToneChoice::DecodeAck)); }

    // The editors' texts (the response editor holds its chosen position).
    const std::u16string& editorText(CellEditor e) const { return editorTexts_[static_cast<std::size_t>(e)]; }
    bool setEditorText(CellEditor e, std::u16string text);
    int editorResponse() const { return editorResponse_; }
    void setEditorResponse(int position);

    // The encode grid's current cell became (row, column), or it was
    // clicked: the editor open before is stored, and the editor of that
    // cell takes its text.
    CellOpening openEncode(int row, int column);
    // Stores the encode editor opened last into its entry.
    void saveEncodeCell();
    GridCell encodePosition() const { return encodePos_; }
    // Enter in the encode tone editor, and in the name editor: the cell
    // to move to (from the last row on to row 1).
    GridCell encodeToneEnter();
    GridCell encodeNameEnter() const;

    // A double-click or Enter on the decode grid's cell (row, column).
    CellOpening openDecode(int row, int column);
    // Stores the decode editor while it is open, and closes it.
    void saveDecodeCell();
    bool decodeEditorOpen() const { return decodeOpen_; }
    GridCell decodePosition() const { return decodePos_; }

    // OK: the lists, the pair (within 280..3106, "2000" for no number) and
    // both open editors stored into the copies; the copies into the working
    // data set; the references into the lists repaired.
    GridRefills commit(DataSet& d);

    const Tone2Data& tone2() const { return tone2_; }
    const std::array<Tone2_DecodeData, Tone2DecodeCount>& decodeList() const { return decode_; }

private:
    struct ChoiceState {
        std::vector<std::u16string> items;
        int chosen = 0;
    };
    static std::size_t index(TwoToneChoice c) { return static_cast<std::size_t>(c); }
    Tone2EncodeEntry& encodeEntry(int row) { return tone2_.Inf.at(static_cast<std::size_t>(row - 1)); }
    const Tone2EncodeEntry& encodeEntry(int row) const { return tone2_.Inf.at(static_cast<std::size_t>(row - 1)); }
    Tone2_DecodeData& decodeEntry(int row) { return decode_.at(static_cast<std::size_t>(row - 1)); }
    const Tone2_DecodeData& decodeEntry(int row) const { return decode_.at(static_cast<std::size_t>(row - 1)); }
    void storeSettings();

    Tone2Data tone2_;
    std::array<Tone2_DecodeData, Tone2DecodeCount> decode_;
    std::array<ChoiceState, TwoToneChoiceCount> choices_;
    bool sideTone_ = false;
    std::array<std::u16string, 2> pairTexts_;
    std::array<std::u16string, CellEditorCount> editorTexts_;
    int editorResponse_ = 0;
    GridCell encodePos_;
    GridCell decodePos_;
    bool decodeOpen_ = false;
};

} // namespace qm
