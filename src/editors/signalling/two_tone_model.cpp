/*
 * Backs the 2-tone window with working copies of the 2-tone block and the decode list, plus the
 * state of its lists, pair boxes and grid editors. The constructor maps each stored byte to a list
 * position through Specs (position = stored − offset), and storeSettings maps it back. Grid
 * editing goes open, edit text, save: openEncode and openDecode load a cell's shown text into
 * editorTexts_, and the save methods parse it through the two_tone_cells functions into the
 * copies. commit runs storeSettings, saves both editors, copies everything into the data set and
 * then repairs references.
 */
#include "editors/signalling/two_tone_model.h"

#include "codeplug/reference_upkeep.h"
#include "common/lang_texts.h"
#include "editors/signalling/signalling_boxes.h"
#include "platform/number_text.h"

#include <algorithm>
#include <charconv>

namespace qm {
namespace {

using enum TwoToneChoice;
using LangSection::Option;

// Used only by storeSettings; leavePair uses MinCellTone (288) instead.
constexpr double MinPairTone = 280.0;       // what OK brings the pair into
constexpr double DefaultPairTone = 2000.0;  // a pair box without a number

// In the order of TwoToneChoice.
const TwoToneChoiceSpec Specs[TwoToneChoiceCount] = {
    {0, langKey(60045, Option), u"First Tone Time", &Tone2Data::Tone1, 5, 0},
    {1, langKey(60046, Option), u"Second Tone Time", &Tone2Data::Tone2, 5, 0},
    {2, langKey(60047, Option), u"Long Tone Time", &Tone2Data::LongTone, 5, 5},
    {3, langKey(60048, Option), u"Gap Time", &Tone2Data::Interval, 0, 10},
    {4, langKey(60307, Option), u"Auto Reset Time", &Tone2Data::ResetTime, 0, 0},
    {0, langKey(60050, Option), u"Decode Response", &Tone2Data::Decode_ACK, 0, 0},
};

// Builds the visible items of each list. Tone times are 96 items, "0.5".."10.0", so with offset 5
// the stored byte equals tenths (position 15 is "2.0" and stores 20). Gap times are 21 items,
// "0".."2000" in steps of 100.
std::vector<std::u16string> choiceItems(TwoToneChoice c, const LangTexts& texts)
{
    std::vector<std::u16string> items;
    switch (c) {
    case Tone1:
    case Tone2:
    case LongTone:
        for (int v = 5; v <= 100; ++v)
            items.push_back(formatFixed(v / 10.0, 1));
        break;
    case Interval:
        for (int v = 0; v <= 20; ++v)
            items.push_back(decimalText(v * 100));
        break;
    case ResetTime:
        for (int v = 0; v <= 250; ++v)
            items.push_back(decimalText(v));
        break;
    case DecodeAck:
        for (LangKey key : {langKey(60057, Option), langKey(60058, Option), langKey(60059, Option)})
            items.push_back(texts.text(key));
        break;
    }
    return items;
}

// A number as plain text, no more decimals than it has.
std::u16string plainNumberText(double x)
{
    char digits[32];
    // Fixed notation without a precision gives the shortest text that round-trips, so 2000.0
    // becomes "2000" and 288.5 becomes "288.5".
    const auto written = std::to_chars(digits, digits + sizeof digits, x, std::chars_format::fixed);
    return std::u16string(digits, written.ptr);
}

// The editor of decode column 1..4.
CellEditor decodeEditor(int column)
{
    static constexpr CellEditor Editors[] = {CellEditor::DecodeFirst, CellEditor::DecodeSecond,
                                             CellEditor::DecodeResponse, CellEditor::DecodeName};
    // The column must be 1..4. openDecode checks this, and decodePos_ is set only there.
    return Editors[column - 1];
}

std::optional<double> pairToneOf(std::u16string_view text)
{
    // An empty box counts as 0, which leavePair then raises to 288. Text that does not parse gives
    // no tone, so leavePair uses 2000.
    return text.empty() ? 0.0 : toneOf(text);
}

} // namespace

// Indexed by the enum value, so Specs must stay in TwoToneChoice order.
const TwoToneChoiceSpec& twoToneChoiceSpec(TwoToneChoice choice) { return Specs[static_cast<int>(choice)]; }

TwoToneModel::TwoToneModel(const DataSet& d, const LangTexts& texts) : tone2_(d.Globe.Tone2), decode_(d.Tone2Decode)
{
    for (int c = 0; c < TwoToneChoiceCount; ++c) {
        const auto choice = static_cast<TwoToneChoice>(c);
        const TwoToneChoiceSpec& spec = twoToneChoiceSpec(choice);
        ChoiceState& s = choices_[index(choice)];
        s.items = choiceItems(choice, texts);
        // Reads the stored byte through the member pointer. For example, Tone1 stored as 20 gives
        // position 15, and a value past the list falls back to defaultPosition.
        const int position = tone2_.*spec.field - spec.offset;
        s.chosen = position >= 0 && position < static_cast<int>(s.items.size()) ? position : spec.defaultPosition;
    }
    // Only a stored 1 counts as on; any other value is off.
    sideTone_ = tone2_.Beep == 1;
    pairTexts_ = {toneText(tone2_.Decode_FirstTone), toneText(tone2_.Decode_SecondTone)};
}

void TwoToneModel::choose(TwoToneChoice c, int position)
{
    ChoiceState& s = choices_[index(c)];
    if (position >= 0 && position < static_cast<int>(s.items.size()))
        s.chosen = position;
}

bool TwoToneModel::setPairText(int box, std::u16string text)
{
    // A rejected text leaves the box's text unchanged, and false lets the caller restore the shown
    // text.
    if (!ToneRule.admits(text))
        return false;
    // at() throws for a box other than 0 or 1.
    pairTexts_.at(static_cast<std::size_t>(box)) = std::move(text);
    return true;
}

void TwoToneModel::leavePair(int box)
{
    std::u16string& text = pairTexts_.at(static_cast<std::size_t>(box));
    text = plainNumberText(std::clamp(pairToneOf(text).value_or(DefaultPairTone), MinCellTone, MaxTone));
}

bool TwoToneModel::setEditorText(CellEditor e, std::u16string text)
{
    const bool name = e == CellEditor::EncodeName || e == CellEditor::DecodeName;
    // None has no text, and DecodeResponse holds a position through setEditorResponse instead of
    // text.
    if (e == CellEditor::None || e == CellEditor::DecodeResponse || !(name ? ToneNameRule : ToneRule).admits(text))
        return false;
    editorTexts_[static_cast<std::size_t>(e)] = std::move(text);
    return true;
}

void TwoToneModel::setEditorResponse(int position)
{
    if (position >= 0 && position < static_cast<int>(items(DecodeAck).size()))
        editorResponse_ = position;
}

CellOpening TwoToneModel::openEncode(int row, int column)
{
    if (row < 1 || row > EncodeRows || column < 1 || column > 3)
        return {};
    // A request for column 2 or 3 on a row with no first tone is sent back to column 1, without
    // storing the open editor.
    const bool hasFirstTone = !encodeRowAt(row)[0].empty();
    // A first tone typed but not stored yet counts as there.
    const bool typedFirstTone = encodePos_ == GridCell{row, 1} && toneOf(editorText(CellEditor::EncodeTone));
    if (column > 1 && !hasFirstTone && !typedFirstTone)
        return {CellEditor::None, {row, 1}};
    // Must run before encodePos_ moves, because saveEncodeCell stores into the cell that
    // encodePos_ names.
    saveEncodeCell();
    encodePos_ = {row, column};
    const CellEditor editor = column == 3 ? CellEditor::EncodeName : CellEditor::EncodeTone;
    editorTexts_[static_cast<std::size_t>(editor)] = encodeRowAt(row)[static_cast<std::size_t>(column - 1)];
    return {editor, encodePos_};
}

void TwoToneModel::saveEncodeCell()
{
    // Before the first openEncode, encodePos_ is {0,0} and nothing is stored.
    if (encodePos_.row < 1 || encodePos_.column < 1)
        return;
    const CellEditor editor = encodePos_.column == 3 ? CellEditor::EncodeName : CellEditor::EncodeTone;
    qm::saveEncodeCell(encodeEntry(encodePos_.row), encodePos_.column, editorText(editor));
}

GridCell TwoToneModel::encodeToneEnter()
{
    // Wraps from row 24 to row 1, since 24 % 24 + 1 = 1.
    const GridCell next{encodePos_.row % EncodeRows + 1, 1};
    if (encodePos_.column == 1 && editorText(CellEditor::EncodeTone).empty())
        return next;
    // Column 1 stores its first tone now and moves to column 2; column 2 moves to column 3 without
    // storing here.
    if (encodePos_.column == 1)
        saveEncodeCell();
    return {encodePos_.row, encodePos_.column + 1};
}

GridCell TwoToneModel::encodeNameEnter() const { return {encodePos_.row % EncodeRows + 1, 1}; }

CellOpening TwoToneModel::openDecode(int row, int column)
{
    if (row < 1 || row > DecodeRows || column < 1 || column > 4)
        return {};
    const DecodeRow cells = decodeRowAt(row);
    // A row with no first tone always opens on column 1.
    if (cells[0].empty())
        column = 1;
    decodePos_ = {row, column};
    decodeOpen_ = true;
    const std::u16string& cellText = cells[static_cast<std::size_t>(column - 1)];
    const CellEditor editor = decodeEditor(column);
    if (editor == CellEditor::DecodeResponse) {
        const auto& responses = items(DecodeAck);
        const auto found = std::find(responses.begin(), responses.end(), cellText);
        // The response is found by its shown text; an unmatched text selects position 0.
        editorResponse_ = found == responses.end() ? 0 : static_cast<int>(found - responses.begin());
    } else {
        editorTexts_[static_cast<std::size_t>(editor)] = cellText;
    }
    return {editor, decodePos_};
}

void TwoToneModel::saveDecodeCell()
{
    if (!decodeOpen_ || decodePos_.row < 1 || decodePos_.column < 1)
        return;
    // Closed before storing, so a second call (for example from commit) stores nothing again.
    decodeOpen_ = false;
    qm::saveDecodeCell(decodeEntry(decodePos_.row), decodePos_.column, editorText(decodeEditor(decodePos_.column)),
                       editorResponse_);
}

void TwoToneModel::storeSettings()
{
    for (int c = 0; c < TwoToneChoiceCount; ++c) {
        const auto choice = static_cast<TwoToneChoice>(c);
        const TwoToneChoiceSpec& spec = twoToneChoiceSpec(choice);
        // For example, Tone1 at position 15 stores 20.
        tone2_.*spec.field = static_cast<std::uint8_t>(chosen(choice) + spec.offset);
    }
    tone2_.Beep = sideTone_ ? 1 : 0;
    double* pair[] = {&tone2_.Decode_FirstTone, &tone2_.Decode_SecondTone};
    for (std::size_t box = 0; box < pairTexts_.size(); ++box) {
        const std::optional<double> tone = toneOf(pairTexts_[box]);
        // No number stores 2000, 100 becomes 280, and 5000 becomes 3106. The box text is rewritten
        // to match what was stored.
        const double hz = tone ? std::clamp(*tone, MinPairTone, MaxTone) : DefaultPairTone;
        pairTexts_[box] = plainNumberText(hz);
        *pair[box] = hz;
    }
}

GridRefills TwoToneModel::commit(DataSet& d)
{
    // The list settings are stored before the editors are saved and everything is copied, so the
    // data set receives the final copies.
    storeSettings();
    saveEncodeCell();
    saveDecodeCell();
    d.Globe.Tone2 = tone2_;
    d.Tone2Decode = decode_;
    // Runs on d only after both lists are written, so the repair sees the new entries; its refills
    // are returned to the caller.
    return updateToneIDRef(d);
}

} // namespace qm
