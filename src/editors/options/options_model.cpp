/*
 * Edits working copies of the option record, the tone tips and the further options, plus the GPS
 * text, and writes all of them back only in commit. open copies the data, builds every choice's
 * rows, then walks the show order to select each stored value. choose stores a row's value, then
 * runs that choice's follow-up, which may itself call choose on other choices, so calls nest. The
 * text boxes are filtered on edit and checked on leave. The flag loading_ stays set during open so
 * that follow-ups meant only for user changes are skipped.
 */
#include "editors/options/options_model.h"

#include "codeplug/data_set.h"
#include "codeplug/fixed_text.h"
#include "editors/options/key_functions.h"
#include "editors/options/option_checks.h"
#include "platform/number_text.h"
#include "program/program_context.h"

#include <algorithm>

namespace qm {
namespace {

// Elements the follow-ups name.
constexpr int DisplayModeChoice = 0;
// Display mode row 0 locks both of these to their first row and disables them.
constexpr int VfoMemoryA = 1;
constexpr int VfoMemoryB = 47;
// Its rows depend on the working VOX level and are rebuilt whenever that level changes.
constexpr int VoxDetectionChoice = 55;
// Choices 118 through 121, both ends included, are enabled together from StartChUse.
constexpr int FirstStartupChoice = 118;
constexpr int LastStartupChoice = 121;
// These three choices together fill the low three bits of one byte.
constexpr int ChannelInfoChoices[] = {161, 162, 163};
// At this VOX level the detection choice is forced to its first row.
constexpr int HeadsetOnlyVoxLevel = 1;
// VoxHeadset is clamped to this value before its row is looked up.
constexpr std::int16_t HighestVoxDetection = 2;

// These index settings.extendedOptions.
constexpr int BluetoothSwitch = 6;
constexpr int GpsSwitch = 5;
constexpr int AprsSwitch = 8;
constexpr int Band64 = 64;
// For example, band code 40 shows the VFO scan limits 2 and 3 and hides 0 and 1.
constexpr int FirstVhfBandCode = 32;  // from this band code on the VFO scan offers its second range
constexpr int RepeaterMoveMHz = 10;

// Member pointers map limit index 0..3 to the VFO scan fields, in the order of the Limits table.
constexpr float OptionData::*VfoScanFields[] = {&OptionData::VfoScanFreq0, &OptionData::VfoScanFreq1,
                                                &OptionData::VfoScanFreq2, &OptionData::VfoScanFreq3};
// These cover limits 4..7; the second set, 8..11, goes through autoRepFreqB and setAutoRepFreqB
// instead.
constexpr double OptionDataEx::*AutoRepFields[] = {&OptionDataEx::AutoRepFreq0, &OptionDataEx::AutoRepFreq1,
                                                   &OptionDataEx::AutoRepFreq2, &OptionDataEx::AutoRepFreq3};
// Tone frame g uses the g-th group, and row k its k-th entry.
constexpr std::array<ToneTipEntry, TonesPerFrame> OptionToneTips::*ToneGroups[] = {
    &OptionToneTips::S, &OptionToneTips::E, &OptionToneTips::O, &OptionToneTips::ToneTip4,
    &OptionToneTips::ToneTip5};

// The first and last limits of each kind: VFO scan, first repeater set,
// second repeater set.
constexpr int FirstRepeaterLimit = 4;
constexpr int FirstSecondSetLimit = 8;

BoxId cell(int i) { return {BoxGroup::Cell, i}; }
BoxId limitBox(int i) { return {BoxGroup::Limit, i}; }
BoxId toneFrequencyBox(int i) { return {BoxGroup::ToneFrequency, i}; }
BoxId toneTimeBox(int i) { return {BoxGroup::ToneTime, i}; }

// The power-on cell of character i of a line: a blank or NUL leaves it empty.
std::u16string cellText(const std::u16string& line, int i)
{
    // A character index past the line's end gives an empty cell; for example, the line "AB" with i
    // = 5 gives empty.
    return static_cast<std::size_t>(i) < line.size() ? rtrimNullStr(line.substr(static_cast<std::size_t>(i), 1))
                                                      : std::u16string{};
}

} // namespace

OptionsModel::OptionsModel(ProgramContext& ctx, const LangTexts& texts,
                           std::function<void(std::u16string_view)> quickHelp)
    : ctx_(ctx), langTexts_(texts), quickHelp_(std::move(quickHelp))
{
}

bool OptionsModel::switchOn(int optionSwitch) const
{
    // Any nonzero value counts as on.
    return ctx_.settings.extendedOptions[static_cast<std::size_t>(optionSwitch)] != 0;
}

RowSources OptionsModel::rowSources(int startupZone) const
{
    // It uses the working VOX level, so the VOX detection rows follow an unsaved change; a
    // startupZone of -1 is passed when no zone applies.
    return {*ctx_.working, langTexts_, switchOn(GpsSwitch), switchOn(AprsSwitch), recordC_.VOX, startupZone};
}

bool OptionsModel::shownByRule(const OptionElement& e) const
{
    // Off-page choices, and Bluetooth-column choices while the Bluetooth frame is hidden, stay
    // hidden whatever their own rule says.
    if (e.page == OffPage || (e.column == Column::Bluetooth && !bluetoothFrameShown()))
        return false;
    switch (e.shown) {
    case Shown::Always: return true;
    case Shown::WithSwitch: return switchOn(e.optionSwitch);
    case Shown::WithoutSwitch: return !switchOn(e.optionSwitch);
    case Shown::Never: return false;
    case Shown::Band64: return ctx_.band.BandCode == Band64;
    }
    return false;
}

bool OptionsModel::bluetoothFrameShown() const { return switchOn(BluetoothSwitch); }

bool OptionsModel::isShown(BoxId box) const
{
    switch (box.group) {
    case BoxGroup::Limit:
        // Only the VFO scan pairs depend on the band; for example, limit 1 with band code 10
        // shows, because false == false.
        if (box.index < FirstRepeaterLimit) {
            const bool vhfPair = box.index >= 2;
            return vhfPair == (ctx_.band.BandCode >= FirstVhfBandCode);
        }
        return true;
    case BoxGroup::GpsText: return switchOn(GpsSwitch);
    case BoxGroup::Cell:
    case BoxGroup::Password:
    case BoxGroup::ToneFrequency:
    case BoxGroup::ToneTime: return true;
    }
    return false;
}

void OptionsModel::open()
{
    // It stays set until the end of open, so the follow-ups for power save, backlight and start-up
    // zone do nothing while stored values are shown.
    loading_ = true;
    const DataSet& data = *ctx_.working;
    // These are copies; the data set is untouched until commit.
    recordC_ = data.Globe.Option;
    partA_ = data.ToneTips;
    partB_ = data.OptionEx;
    limitEdited_.fill(false);
    // The GPS text is filled here, while fillBoxes fills every other box.
    boxText({BoxGroup::GpsText}) = data.GpsExampleText.text();

    // Start-up channel choices are skipped here, because their rows depend on the zone row and are
    // built in showElement.
    const RowSources sources = rowSources(-1);
    for (int n = 0; n < OptionElementCount; ++n) {
        const OptionElement& e = optionElement(n);
        ChoiceState& state = choices_[static_cast<std::size_t>(n)];
        state = ChoiceState{};
        state.visible = shownByRule(e);
        if (e.kind != ValueKind::StartupChannel)
            state.rows = qm::buildRows(e.items, sources);
    }

    // The show order interleaves element numbers with two markers. Its order matters:
    // refillStartupChannels reads the zone choice's row, and enableVfoMemory reads the display
    // mode row, so these must be shown first.
    for (std::int16_t n : showOrder()) {
        if (n == ShowVfoMemory)
            enableVfoMemory(choice(DisplayModeChoice).selected);
        else if (n == ShowTextBoxes)
            fillBoxes();
        else
            showElement(n);
    }
    loading_ = false;
}

void OptionsModel::fillBoxes()
{
    const std::u16string line1(recordC_.Start_Char.raw());
    const std::u16string line2(recordC_.Start_Char2.raw());
    // Cells 0..13 take the first line, and cells 14..27 the second.
    for (int i = 0; i < CellsPerLine; ++i) {
        boxText(cell(i)) = cellText(line1, i);
        boxText(cell(i + CellsPerLine)) = cellText(line2, i);
    }
    boxText({BoxGroup::Password}) = recordC_.Password_Char.text();
    // Each pass fills one limit of each kind; for example, i = 1 fills limits 1, 5 and 9.
    for (int i = 0; i < 4; ++i) {
        boxText(limitBox(i)) = frequencyText(recordC_.*VfoScanFields[i]);
        boxText(limitBox(FirstRepeaterLimit + i)) = frequencyText(partB_.*AutoRepFields[i]);
        boxText(limitBox(FirstSecondSetLimit + i)) = frequencyText(partB_.autoRepFreqB(i));
    }
    // The box index is g * 5 + k; for example, g = 2 and k = 4 gives box 14.
    for (int g = 0; g < ToneFrameCount; ++g) {
        for (int k = 0; k < TonesPerFrame; ++k) {
            const ToneTipEntry& entry = (partA_.*ToneGroups[g])[static_cast<std::size_t>(k)];
            boxText(toneFrequencyBox(g * TonesPerFrame + k)) = decimalText(entry.Freq);
            boxText(toneTimeBox(g * TonesPerFrame + k)) = decimalText(entry.Time);
        }
    }
}

// The selection is reset to -1 so that a following choose of any row, even the old index, stores
// and runs follow-ups; the revision bump lets a view notice the new rows.
void OptionsModel::buildRows(int n, std::vector<OptionRow> rows)
{
    ChoiceState& state = choices_[static_cast<std::size_t>(n)];
    state.rows = std::move(rows);
    state.selected = -1;
    ++state.rowsRevision;
}

// --- Showing a value ---

void OptionsModel::showElement(int n)
{
    const OptionElement& e = optionElement(n);
    // The start-up channel rows are rebuilt from the current zone before the stored channel is
    // looked up.
    if (e.kind == ValueKind::StartupChannel)
        refillStartupChannels(n);
    chooseValue(n, shownValue(n));
}

int OptionsModel::shownValue(int n)
{
    const OptionElement& e = optionElement(n);
    const std::int32_t value = fieldValue(e.field);
    switch (e.kind) {
    case ValueKind::Bit:
    // For example, a value of 0b1010 with bit 1 gives 1.
    case ValueKind::ChannelInfoBit: return (value >> e.bit) & 1;
    case ValueKind::HighNibble: return keyVoiceSet(static_cast<std::uint8_t>(value));
    default: return value;
    }
}

// The row of the value, else the first row: a stored value that no row
// stands for shows the first, which the choice then stores.
void OptionsModel::chooseValue(int n, int value)
{
    const auto& rows = choice(n).rows;
    // The first row with that number wins.
    auto found = std::ranges::find(rows, value, &OptionRow::number);
    if (found != rows.end())
        choose(n, static_cast<int>(found - rows.begin()));
    else
        choose(n, rows.empty() ? -1 : 0);
}

int OptionsModel::rowValue(int n) const
{
    const ChoiceState& state = choice(n);
    // Gives the row's value, not its index; -1 when no row is chosen.
    return state.selected < 0 ? -1 : state.rows[static_cast<std::size_t>(state.selected)].number;
}

// --- Choosing a row ---

void OptionsModel::choose(int n, int row)
{
    ChoiceState& state = choices_[static_cast<std::size_t>(n)];
    // Choosing the row already chosen, or one out of range, does nothing: no store and no
    // follow-up.
    if (row < -1 || row >= static_cast<int>(state.rows.size()) || row == state.selected)
        return;
    state.selected = row;
    // Clearing to -1 stores nothing and runs no follow-up.
    if (row < 0)
        return;
    // The store comes first so that follow-ups read the new value, as PowerSave and
    // AutoBKLightTime are read from recordC_.
    store(n);
    followUp(n);
}

std::uint8_t& OptionsModel::fieldByte(const OptionField& field)
{
    switch (field.kind) {
    case OptionField::RecordByte: return recordC_.*field.recordByte;
    case OptionField::FurtherByte: return partB_.*field.furtherByte;
    // For the remaining kind, namedByte is a member function of the further options that returns
    // the byte by reference.
    default: return (partB_.*field.namedByte)();
    }
}

std::int32_t OptionsModel::fieldValue(const OptionField& field)
{
    switch (field.kind) {
    case OptionField::None: return 0;
    case OptionField::RecordWord: return recordC_.*field.word;
    default: return fieldByte(field);
    }
}

void OptionsModel::storeField(const OptionField& field, std::int32_t value)
{
    switch (field.kind) {
    case OptionField::None: return;
    // Values are narrowed to the field's width: a word to int16 and a byte to uint8.
    case OptionField::RecordWord: recordC_.*field.word = static_cast<std::int16_t>(value); return;
    default: fieldByte(field) = static_cast<std::uint8_t>(value); return;
    }
}

void OptionsModel::store(int n)
{
    const OptionElement& e = optionElement(n);
    const int value = rowValue(n);
    switch (e.kind) {
    case ValueKind::Nothing: return;
    case ValueKind::Bit: setFlagBit(fieldByte(e.field), e.bit, value); return;
    case ValueKind::HighNibble: setKeyVoiceSet(fieldByte(e.field), value); return;
    case ValueKind::ChannelInfoBit: {
        // Set from all three choices, once each has a row; bits 3 to 7 stay.
        int bits = 0;
        // Any of the three choices without a row leaves the byte unchanged.
        for (int other : ChannelInfoChoices) {
            const int v = rowValue(other);
            if (v < 0)
                return;
            bits |= (v & 1) << optionElement(other).bit;
        }
        std::uint8_t& byte = fieldByte(e.field);
        // For example, if the bits are 0, 1 and 2, the values 1, 0 and 1 give 0b101, and byte 0xFA
        // becomes 0xFD.
        byte = static_cast<std::uint8_t>((byte & ~0x07) | bits);
        return;
    }
    // With the edition flag set, 1 is stored whatever row was chosen.
    case ValueKind::Language: storeField(e.field, ctx_.settings.editionFlag ? 1 : value); return;
    case ValueKind::KeyFunction:
        storeField(e.field, value);
        // Run after the store, so the help follows the newly chosen key function.
        showHelpSentence(n);
        return;
    default: storeField(e.field, value); return;
    }
}

void OptionsModel::followUp(int n)
{
    const OptionElement& e = optionElement(n);
    switch (e.followUp) {
    case FollowUp::None: return;
    // This uses the row index, not the value: row 0 locks the VFO memories.
    case FollowUp::VfoMemory: enableVfoMemory(choice(n).selected); return;
    case FollowUp::VoxList: rebuildVoxDetection(); return;
    case FollowUp::PowerSave:
        // Only a user change applies this: a nonzero power save with the partner on row 0 moves
        // the partner to row 1.
        if (!loading_ && recordC_.PowerSave > 0 && choice(e.partner).selected == 0)
            choose(e.partner, 1);
        return;
    case FollowUp::Backlight:
        // Switching the backlight time to 0 puts the partner back on row 0.
        if (!loading_ && recordC_.AutoBKLightTime == 0 && choice(e.partner).selected > 0)
            choose(e.partner, 0);
        return;
    // The partner is enabled only while Gps is exactly 1.
    case FollowUp::GpsOption: choices_[static_cast<std::size_t>(e.partner)].enabled = recordC_.Gps == 1; return;
    case FollowUp::StartupChoices:
        for (int other = FirstStartupChoice; other <= LastStartupChoice; ++other)
            choices_[static_cast<std::size_t>(other)].enabled = partB_.StartChUse != 0;
        return;
    case FollowUp::StartupZone:
        if (!loading_) {
            // The partner's old channel value is kept if the new zone's rows have it, else the
            // first row; no selection counts as 0.
            const int position = std::max(rowValue(e.partner), 0);
            refillStartupChannels(e.partner);
            chooseValue(e.partner, position);
        }
        return;
    case FollowUp::KeyCompanion: {
        const int code = rowValue(n);
        // The partner is disabled while the key holds the sub PTT or monitor function.
        choices_[static_cast<std::size_t>(e.partner)].enabled = code != SubPttFunction && code != MonitorFunction;
        return;
    }
    }
}

void OptionsModel::enableVfoMemory(int displayModeRow)
{
    const bool free = displayModeRow != 0;
    // The first rows are chosen before disabling, so the stored values match the locked state.
    if (!free) {
        choose(VfoMemoryA, choice(VfoMemoryA).rows.empty() ? -1 : 0);
        choose(VfoMemoryB, choice(VfoMemoryB).rows.empty() ? -1 : 0);
    }
    choices_[VfoMemoryA].enabled = free;
    choices_[VfoMemoryB].enabled = free;
}

void OptionsModel::rebuildVoxDetection()
{
    // buildRows clears the selection, so the choose calls below always store.
    buildRows(VoxDetectionChoice, namedRows(NamedList::VoxDetection, rowSources(-1)));
    // VoxHeadset itself is left as stored here.
    if (recordC_.VOX == HeadsetOnlyVoxLevel) {
        choose(VoxDetectionChoice, 0);
        return;
    }
    // The clamp writes back into the working copy; for example, 5 becomes 2.
    recordC_.VoxHeadset = std::min(recordC_.VoxHeadset, HighestVoxDetection);
    chooseValue(VoxDetectionChoice, recordC_.VoxHeadset);
}

void OptionsModel::refillStartupChannels(int channelElement)
{
    // This is -1 when the zone choice has no row.
    const int zone = rowValue(optionElement(channelElement).partner);
    buildRows(channelElement, namedRows(NamedList::StartupChannels, rowSources(zone)));
}

void OptionsModel::showHelpSentence(int n)
{
    const ChoiceState& state = choice(n);
    // choose calls store only for a row of 0 or more, so selected indexes a real row here; an
    // empty sentence or an unset callback shows nothing.
    const std::u16string_view sentence = keyHelpSentence(state.rows[static_cast<std::size_t>(state.selected)].name);
    if (!sentence.empty() && quickHelp_)
        quickHelp_(sentence);
}

// --- Text boxes ---

void OptionsModel::edit(BoxId box, std::u16string_view typed)
{
    boxText(box) = acceptedText(box.group, typed);
    // The flag makes commit run the limit's check if the box never lost the focus.
    if (box.group == BoxGroup::Limit)
        limitEdited_[static_cast<std::size_t>(box.index)] = true;
}

void OptionsModel::leave(BoxId box)
{
    switch (box.group) {
    case BoxGroup::Limit: leaveLimit(box.index); return;
    // Tone texts are only clamped and reshown here; they reach the working copy in saveToneTip.
    case BoxGroup::ToneFrequency: boxText(box) = decimalText(checkToneFrequency(text(box))); return;
    case BoxGroup::ToneTime: boxText(box) = decimalText(checkToneTime(text(box))); return;
    case BoxGroup::Cell:
    case BoxGroup::Password:
    case BoxGroup::GpsText: return;
    }
}

void OptionsModel::leaveLimit(int i)
{
    // The flag is cleared, so commit does not check this limit again unless it is typed into once
    // more.
    limitEdited_[static_cast<std::size_t>(i)] = false;
    const BandLimits& limits = ctx_.band.Limits;
    // The limit's bandRange picks which of the band's receive ranges bounds it.
    const auto range = static_cast<std::size_t>(limitBoxes()[static_cast<std::size_t>(i)].bandRange);
    const double low = limits.RxLowLimits[range];
    const double high = limits.RxHighLimits[range];
    std::u16string& shown = boxText(limitBox(i));
    if (i < FirstRepeaterLimit) {
        float& field = recordC_.*VfoScanFields[i];
        // A text out of range or unreadable falls back to the field's current value.
        shown = checkFrequencyText(shown, low, high, frequencyText(field));
        field = static_cast<float>(parseDecimal(shown).value_or(field));
        // i - i % 2 is the pair's start; for example, limit 3 orders limits 2 and 3.
        orderRange(i - i % 2);
    } else if (i < FirstSecondSetLimit) {
        double& field = partB_.*AutoRepFields[i - FirstRepeaterLimit];
        shown = checkFrequencyText(shown, low, high, frequencyText(field));
        field = parseDecimal(shown).value_or(field);
        orderRange(i - i % 2);
    } else {
        // The second set may not repeat the first set's end: the same
        // frequency moves 10 MHz, up from the band's lowest, else down. It
        // is not put in order.
        const int k = i - FirstSecondSetLimit;
        const double current = partB_.autoRepFreqB(k);
        shown = checkFrequencyText(shown, low, high, frequencyText(current));
        // It is compared with the same position in the first set; for example, limit 9 is compared
        // with limit 5.
        if (shown == text(limitBox(i - FirstRepeaterLimit)))
            shown = shiftedFrequencyText(shown, isFrequency(shown, low) ? RepeaterMoveMHz : -RepeaterMoveMHz);
        partB_.setAutoRepFreqB(k, parseDecimal(shown).value_or(current));
    }
}

// Puts a range (limits `first` and first + 1) in order: a start above its
// end swaps them.
void OptionsModel::orderRange(int first)
{
    // Both boxes are rewritten only when a swap happens.
    auto order = [&](auto& a, auto& b) {
        if (a > b) {
            std::swap(a, b);
            boxText(limitBox(first)) = frequencyText(a);
            boxText(limitBox(first + 1)) = frequencyText(b);
        }
    };
    if (first < FirstRepeaterLimit)
        order(recordC_.*VfoScanFields[first], recordC_.*VfoScanFields[first + 1]);
    else
        order(partB_.*AutoRepFields[first - FirstRepeaterLimit], partB_.*AutoRepFields[first - FirstRepeaterLimit + 1]);
}

void OptionsModel::saveToneTip()
{
    // Every tone box is clamped first, so only checked texts are parsed.
    for (int i = 0; i < ToneBoxCount; ++i) {
        leave(toneFrequencyBox(i));
        leave(toneTimeBox(i));
    }
    for (int g = 0; g < ToneFrameCount; ++g) {
        for (int k = 0; k < TonesPerFrame; ++k) {
            ToneTipEntry& entry = (partA_.*ToneGroups[g])[static_cast<std::size_t>(k)];
            // An unreadable text stores 0.
            entry.Freq = parseInt32(text(toneFrequencyBox(g * TonesPerFrame + k))).value_or(0);
            entry.Time = parseInt32(text(toneTimeBox(g * TonesPerFrame + k))).value_or(0);
        }
    }
}

// frame must be 0..4; it picks the group through ToneGroups.
std::array<ToneStep, TonesPerFrame> OptionsModel::toneSteps(int frame) const { return partA_.*ToneGroups[frame]; }

void OptionsModel::commit()
{
    // The power-on text: an empty cell is a blank.
    std::u16string line1;
    std::u16string line2;
    for (int i = 0; i < CellsPerLine; ++i) {
        // Each pass appends cell i to the first line and cell i + 14 to the second.
        for (auto [line, index] : {std::pair{&line1, i}, std::pair{&line2, i + CellsPerLine}}) {
            const std::u16string c = acceptedText(BoxGroup::Cell, text(cell(index)));
            // An empty cell becomes a blank, so the line keeps the same number of cells.
            line->append(c.empty() ? std::u16string(u" ") : c);
        }
    }
    recordC_.Start_Char.assignWithNul(line1);
    recordC_.Start_Char2.assignWithNul(line2);
    recordC_.Password_Char.assignWithNul(rtrimNullStr(acceptedText(BoxGroup::Password, text({BoxGroup::Password}))));
    // Tone boxes are saved before the limits are checked; neither step reads the other.
    saveToneTip();
    for (int i = 0; i < LimitBoxCount; ++i) {
        // Hidden VFO scan limits are not checked, even when edited.
        if (limitEdited_[static_cast<std::size_t>(i)] && isShown(limitBox(i)))
            leaveLimit(i);
    }

    // All four parts are written here, together; nothing reaches the data set before this point.
    DataSet& data = *ctx_.working;
    data.OptionEx = partB_;
    data.ToneTips = partA_;
    data.GpsExampleText.assignWithNul(rtrimNullStr(acceptedText(BoxGroup::GpsText, text({BoxGroup::GpsText}))));
    data.Globe.Option = recordC_;
}

// --- Pages ---

int OptionsModel::pageFirstElement(int page) const
{
    // Returns the first candidate that is set and visible, or -1.
    for (std::int16_t n : optionPages()[static_cast<std::size_t>(page)].firstElements) {
        if (n >= 0 && choice(n).visible)
            return n;
    }
    return -1;
}

int OptionsModel::pageLastElement(int page) const
{
    for (std::int16_t n : optionPages()[static_cast<std::size_t>(page)].lastElements) {
        if (n >= 0 && choice(n).visible)
            return n;
    }
    return -1;
}

} // namespace qm
