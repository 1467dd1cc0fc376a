/*
 * Runs the channel dialog's model. It builds its form from the control tables and fills the list
 * rows once per editor. On each show it copies the channel, or the default-channel template, into
 * edit_ and pushes every field into the controls. User changes arrive through choose, tick,
 * editText, press and the box enter and leave calls. Rule methods then write edit_ and enable,
 * show or rebuild dependent controls, while loading_ keeps list selections from being written back
 * as a record is shown. Storing copies edit_, looks up the contact again and writes the trimmed
 * name into the record or the template.
 */
#include "editors/channels/channel_editor.h"

#include "codeplug/band_table.h"
#include "codeplug/frequency_text.h"
#include "codeplug/grid_cells.h"
#include "codeplug/list_type.h"
#include "codeplug/lookups.h"
#include "codeplug/row_text.h"
#include "codeplug/text_cleanup.h"
#include "codeplug/unique_names.h"
#include "common/user_interface.h"
#include "platform/number_text.h"
#include "program/default_channel.h"
#include "program/language.h"
#include "program/program_context.h"

#include <algorithm>

namespace qm {
namespace {

constexpr LangKey NoneText = langKey(20050);
constexpr LangKey UserToneText = langKey(20002);
constexpr LangKey NoEndCodeText = langKey(29979);
// The channel name's limit, counted in bytes of the ANSI code page rather than in characters.
constexpr int NameBytes = 16;
// 5-tone end number n stands for entry Info[n - 1]; the master list holds numbers 1 to 100, then
// the no-end-code text.
constexpr int FiveToneEndCount = 100;

// What the channel kind does to a control: nothing, enable it, disable it,
// or disable it and choose its first row.
enum class KindAction : std::uint8_t { Leave, Enable, Disable, FirstRow };

// One action per channel kind, applied to every control in the span.
struct KindRule {
    std::span<const int> controls;
    std::array<KindAction, 4> byKind;  // kinds 0 analog, 1 digital, 2 and 3 mixed
};

// Single-control spans, so each control can have its own row of actions in KindRules.
constexpr int DigitalAprsRxRow[] = {DigitalAprsRxCheck};
constexpr int AnalogAprsMuteRow[] = {AnalogAprsMuteCheck};
constexpr int BandwidthRow[] = {BandwidthChoice};
constexpr int ToneRows[] = {DecodeTypeChoice, EncodeTypeChoice,  DecodeCtcssChoice, EncodeCtcssChoice,
                            DecodeDcsChoice,  EncodeDcsChoice,   CtcssBox};
constexpr int FiveToneEndRows[] = {FiveToneBotChoice, FiveToneEotChoice};
constexpr int SquelchRow[] = {SquelchChoice};
constexpr int SignalRow[] = {SignalChoice};
constexpr int SignalIdRows[] = {DtmfIdChoice, TwoToneIdChoice, FiveToneIdChoice, PttIdChoice, TwoToneDecodeChoice};
constexpr int ReverseRow[] = {ReverseCheck};
constexpr int DigitalRows[] = {ContactButton,   SlotChoice,     RadioIdChoice, ColourCodeChoice,
                               GroupListChoice, DmrModeChoice, SmsForChoice};
constexpr int DigitalChecks[] = {SimplexTdmaCheck, TdmaAdaptiveCheck,    CallConfirmationCheck,
                                 RangingCheck,     SmsConfirmationCheck, TalkerAliasCheck};

// The controls each channel kind sets, in this order; the encryption rows
// follow their own rule.
constexpr KindAction L = KindAction::Leave, E = KindAction::Enable, D = KindAction::Disable,
                     F = KindAction::FirstRow;
// Applied in this order after applyTypeRules has enabled everything. For a digital channel (kind
// 1), for example, the bandwidth list is disabled and set to row 0, and the tone rows are
// disabled.
const KindRule KindRules[] = {
    {DigitalAprsRxRow, {E, L, L, L}},
    {AnalogAprsMuteRow, {E, D, E, D}},
    {BandwidthRow, {E, F, F, F}},
    {ToneRows, {L, D, L, L}},
    {FiveToneEndRows, {L, D, L, L}},
    {SquelchRow, {L, D, L, L}},
    {SignalRow, {L, D, F, F}},
    {SignalIdRows, {L, D, D, D}},
    {ReverseRow, {L, D, L, D}},
    {DigitalRows, {D, L, L, L}},
    {DigitalChecks, {D, L, L, L}},
};

// The radio settings of each DMR mode: through mode (simplex) and TDMA.
struct DmrModeSettings {
    std::uint8_t simplex;
    std::int16_t tdma;
};
// Indexed by the DMR mode row. Row 0 sets simplex 1 and TDMA 0, and row 3 sets simplex 1 and TDMA
// 2.
constexpr DmrModeSettings DmrModes[] = {{1, 0}, {0, 0}, {1, 1}, {1, 2}};

// The squelch modes offered, as positions in the complete list: by whether
// a tone is set and whether an optional signal is.
std::vector<int> squelchModesFor(bool tone, bool signal)
{
    // Tone and signal both set offer all five modes; a signal without a tone offers positions 0
    // and 2; neither offers only position 0.
    if (tone)
        return signal ? std::vector{0, 1, 2, 3, 4} : std::vector{0, 1};
    return signal ? std::vector{0, 2} : std::vector{0};
}

// Inclusive at both ends; a first value above last gives an empty list.
std::vector<std::u16string> numberTexts(int first, int last)
{
    std::vector<std::u16string> texts;
    for (int n = first; n <= last; ++n)
        texts.push_back(decimalText(n));
    return texts;
}

// A text as a whole number, as the lists hold numbers.
std::optional<int> wholeNumber(std::u16string_view text)
{
    // A text that does not parse, or a value toInt32 rejects, gives nullopt, and callers then
    // substitute their own default.
    const std::optional<double> v = parseNumber(text);
    if (!v)
        return std::nullopt;
    return toInt32(*v);
}

std::u16string trimBlanks(std::u16string_view text)
{
    // Trims only space characters. "  ab " becomes "ab", and a text of blanks alone becomes empty.
    const std::size_t first = text.find_first_not_of(u' ');
    if (first == std::u16string_view::npos)
        return {};
    return std::u16string(text.substr(first, text.find_last_not_of(u' ') - first + 1));
}

// The none text is always row 0. Without withZero, keys numbered 0 are dropped; with it, key i of
// the array stays at row i + 1, which the master lists rely on.
template <class Key, std::size_t N>
std::vector<std::u16string> keyNumbers(const std::u16string& none, const std::array<Key, N>& keys, bool withZero)
{
    std::vector<std::u16string> rows{none};
    for (const Key& key : keys)
        if (withZero || key.KeyNo != 0)
            rows.push_back(decimalText(key.KeyNo));
    return rows;
}

} // namespace

// A text that does not parse gives 251.1. Any number is clamped to 50–260 and printed with one
// decimal, so "300" gives "260.0".
std::u16string checkDefindCtcss(std::u16string_view text)
{
    const std::optional<double> value = parseNumber(text);
    if (!value)
        return formatFixed(2511 / 10.0, 1);
    return formatFixed(std::clamp(*value, 50.0, 260.0), 1);
}

ChannelEditor::ChannelEditor(ProgramContext& ctx, UserInterface& ui, ChannelEditorMemory& memory,
                             ContactPicker picker)
    : RecordModel(ChannelControlCount), ctx_(ctx), ui_(ui), memory_(memory), picker_(std::move(picker)), texts_(ctx)
{
    for (const PlainDesign& d : channelPlainControls()) {
        ControlKind kind = ControlKind::Label;
        // Boxes are recognised by enum order, NameBox through CtcssBox, and panels likewise by
        // SettingsPanel through AnalogPanel; every other plain control is a label.
        if (d.control >= NameBox && d.control <= CtcssBox)
            kind = ControlKind::Box;
        else if (d.control == ContactButton)
            kind = ControlKind::Button;
        else if (d.control >= SettingsPanel && d.control <= AnalogPanel)
            kind = ControlKind::Panel;
        form_.define(d.control, kind, d.rule);
    }
    for (int c = FirstChoice; c < ChoiceEnd; ++c) {
        form_.define(c, ControlKind::Choice);
        form_.define(labelOf(c), ControlKind::Label);
        const ChoiceDesign* d = choiceDesign(c);
        // A list with no design, or placed in the Hidden box, stays invisible, along with its
        // label.
        const bool shown = d && d->place.box != ChannelBox::Hidden;
        form_.setVisible(c, shown);
        form_.setVisible(labelOf(c), shown || c == UnusedChoice);  // the fifth label names the contact button
    }
    for (const ToneDesign& d : channelTones())
        form_.define(d.control, ControlKind::Choice);
    for (int c = FirstCheck; c < CheckEnd; ++c) {
        form_.define(c, ControlKind::Check);
        const CheckDesign* d = checkDesign(c);
        form_.setVisible(c, d && d->place.box != ChannelBox::Hidden);
    }
}

// ---- Loading ----

void ChannelEditor::show(const DataSet& data, const RecordPosition& position)
{
    // loading_ stays true while the record is shown, so selections made then are not written back
    // to edit_.
    data_ = &data;
    position_ = position;
    loading_ = true;
    // Captions and lists are built once per editor, from the first data set shown.
    if (!filled_) {
        setTexts();
        fillLists();
        filled_ = true;
    }
    showRecord();

    // The four APRS lists and their labels are shown only when the APRS extended option is set.
    const bool aprs = ctx_.settings.extendedOptions[ExtAprs] != 0;
    for (int c : {AnalogAprsPttChoice, DigitalAprsPttChoice, AprsReportChoice, ReportChannelChoice}) {
        form_.setVisible(c, aprs);
        form_.setVisible(labelOf(c), aprs);
    }
    form_.setVisible(TdmaAdaptiveCheck, true);
    // The multi-key and random-key lists need a non-analog channel and a non-zero key mode.
    if (edit_.Type == 0 || encryptKeyMode() == 0)
        enable({MultiKeyChoice, RandomKeyChoice}, false);
    // Cleared before the kind rules run, so a row these rules select, such as a FirstRow reset, is
    // stored into edit_.
    loading_ = false;
    enable({FiveToneBotChoice, FiveToneEotChoice}, index(SignalChoice) == 3);
    applyTypeRules(edit_.Type);
}

void ChannelEditor::setTexts()
{
    for (const PlainDesign& d : channelPlainControls())
        if (d.caption != 0)
            form_.setText(d.control, text(LangKey::fromTag(d.caption)));
    for (int c = FirstChoice; c < ChoiceEnd; ++c)
        if (form_[labelOf(c)].visible)
            form_.setText(labelOf(c), text(choiceLabelKey(c)));
    for (const CheckDesign& d : channelChecks())
        form_.setText(d.control, text(checkCaptionKey(d.control)));
}

std::vector<std::u16string> ChannelEditor::rowsOf(const ChoiceDesign& design) const
{
    const DataSet& d = *data_;
    std::vector<std::u16string> rows;
    switch (design.rows) {
    case ChoiceRows::Keys:
        for (LangKey key : design.keys)
            rows.push_back(text(key));
        return rows;
    case ChoiceRows::Bandwidths:
        rows.push_back(text(design.keys[0]));
        // Band code 1 offers only the first bandwidth row.
        if (ctx_.band.BandCode != 1)
            rows.push_back(text(design.keys[1]));
        return rows;
    case ChoiceRows::Numbers: return numberTexts(1, design.count);
    case ChoiceRows::NoneNumbers:
        rows = numberTexts(1, design.count);
        rows.insert(rows.begin(), text(NoneText));
        return rows;
    case ChoiceRows::CipherKinds: return {u"AES", u"ARC4"};
    case ChoiceRows::RadioIds: return showCblRadioID(d);
    case ChoiceRows::ScanLists: return showCblScanList(d, texts_);
    case ChoiceRows::GroupLists: return showCblGCall(d, texts_);
    case ChoiceRows::RoamZones: return showCblRomaZone(d, text(NoneText));
    case ChoiceRows::DtmfIds: return showCblDTMFID(d);
    case ChoiceRows::TwoToneIds: return showCbl2ToneID(d);
    case ChoiceRows::FiveToneIds: return showCbl5ToneID(d);
    case ChoiceRows::TwoToneDecodes:
        // Rows are numbered by entry position + 1, and only valid entries appear, so row text and
        // row index can differ.
        for (std::size_t i = 0; i < d.Tone2Decode.size(); ++i)
            if (d.Tone2Decode[i].Valid > 0)
                rows.push_back(decimalText(static_cast<std::int64_t>(i) + 1));
        return rows;
    case ChoiceRows::AesKeys: return keyNumbers(text(NoneText), d.AesKeys, false);
    case ChoiceRows::Arc4Keys: return keyNumbers(text(NoneText), d.Arc4Keys, false);
    case ChoiceRows::FiveToneEnds:
        for (int n = 1; n <= FiveToneEndCount; ++n)
            if (inUse(d.Globe.Tone5.Info[static_cast<std::size_t>(n - 1)].Valid))
                rows.push_back(decimalText(n));
        rows.push_back(text(NoEndCodeText));
        return rows;
    // These lists are built while a record is shown, so here they get no rows.
    case ChoiceRows::ByRecord: return rows;
    }
    return rows;
}

void ChannelEditor::fillLists()
{
    // Skips the ByRecord lists; showRecord builds them through setTxPermitList, rebuildColourCodes
    // and setSquelchList.
    for (const ChoiceDesign& d : channelChoices())
        if (d.rows != ChoiceRows::ByRecord)
            form_.setItems(d.control, rowsOf(d));

    auto& m = masters_;
    // Sixteen codes, 0 to 15, so a code's position equals its value.
    m[static_cast<std::size_t>(ChannelMaster::ColourCodes)] = numberTexts(0, 15);
    for (LangKey key : squelchModeKeys())
        m[static_cast<std::size_t>(ChannelMaster::SquelchModes)].push_back(text(key));
    // The master lists keep keys numbered 0, so a field value indexes the same row whatever the
    // key numbers are; the shown lists drop them.
    m[static_cast<std::size_t>(ChannelMaster::AesKeys)] = keyNumbers(text(NoneText), data_->AesKeys, true);
    m[static_cast<std::size_t>(ChannelMaster::Arc4Keys)] = keyNumbers(text(NoneText), data_->Arc4Keys, true);
    m[static_cast<std::size_t>(ChannelMaster::FiveToneEnds)] = numberTexts(1, FiveToneEndCount);
    m[static_cast<std::size_t>(ChannelMaster::FiveToneEnds)].push_back(text(NoEndCodeText));

    // The 51 standard tones, followed by the user-defined tone as the last row.
    std::vector<std::u16string> ctcss;
    for (std::u16string_view tone : ctcssList())
        ctcss.emplace_back(tone);
    ctcss.push_back(text(UserToneText));
    std::vector<std::u16string> dcs;
    // All 1024 DCS codes, each named by getToneText.
    for (int code = 0; code < 1024; ++code)
        dcs.push_back(getToneText(texts_, 2, 0, code, 0));
    for (const ToneDesign& d : channelTones())
        form_.setItems(d.control, d.dcs ? dcs : ctcss);
}

void ChannelEditor::showRecord()
{
    const DataSet& d = *data_;
    // Rows above ChannelRows are VFO rows. A template edit copies ctx_.defaultChannel instead of a
    // record, and a record not in use shows the default channel for its row.
    const int r = row();
    const bool vfo = r > ChannelRows;
    edit_ = isTemplate() ? ctx_.defaultChannel : d.Channels.at(static_cast<std::size_t>(position_.recordIndex));
    if (!inUse(edit_.Valid))
        edit_ = getDefaultChannel(ctx_, r);

    // The name, cleaned; a nameless channel shows a name it would get.
    std::u16string name = edit_.Name.text();
    edit_.Name.assign(name);
    // VFO names cannot be edited. An empty name displays a row-number text for a VFO, or a default
    // name for the zero-based row r - 1, without storing it yet.
    if (!isTemplate()) {
        form_.setEnabled(NameBox, !vfo);
        if (name.empty())
            name = vfo ? rowNoText(LtChannels, r, 0) : getDefaultName(d, LtChannels, r - 1, ctx_.ansiCodePage);
    }
    form_.setText(NameBox, name);

    form_.setText(RxBox, formatFixed(edit_.RX_Fre, 5));
    form_.setText(TxBox, formatFixed(txFrequency(edit_), 5));
    // Shown as ten times the stored value, and applyFrequencyTexts divides by 10 on the way back.
    // A stored 12 shows "120".
    form_.setText(CorrectionBox, decimalText(std::int32_t{edit_.Offset_Fre_Ex} * 10));
    // Stored in tenths, so 885 shows "88.5".
    form_.setText(CtcssBox, formatFixed(edit_.Define_CTCSS / 10.0, 1));

    // The kind is set and its rules applied before the other lists, because those rules rebuild
    // the transmit-permit list that showChoice then selects in; showChoice skips TypeChoice.
    selectIndex(TypeChoice, edit_.Type);
    applyTypeRules(index(TypeChoice));
    for (const ChoiceDesign& design : channelChoices())
        showChoice(design);

    // A tone outside its list shows, and stores, the first row.
    for (const ToneDesign& t : channelTones()) {
        // The tone rule in choiceRule runs before the loading_ test, so selecting here also writes
        // the row into the field.
        const int value = edit_.*t.field;
        if (value < 0 || value >= static_cast<int>(form_[t.control].items.size()))
            edit_.*t.field = 0;
        select(t.control, edit_.*t.field);
    }
    showToneLists();

    // The button shows the contact's name, while contactText_ keeps its id and call type for the
    // lookups on pick and store.
    const long contact = edit_.Call_ID;
    showContact(getContactName(d, contact),
                decimalText(getContactID(d, contact)) + u" " + getContactCallTypeText(d, texts_, contact));
    if (form_[SignalChoice].enabled)
        enableSignalIdList(index(SignalChoice));
    rebuildColourCodes();
    applyAprsReportRules();

    // The ticks from their fields, then their couplings once: reverse wins
    // over talk around, and the analog APRS mute needs the digital APRS
    // receive box.
    for (const CheckDesign& c : channelChecks()) {
        // Any positive value counts as ticked, and writable fields are normalised to 0 or 1, so 2
        // becomes 1 and a negative value becomes 0.
        const bool on = c.field.get(edit_) > 0;
        form_.setChecked(c.control, on);
        if (c.writes)
            c.field.set(edit_, on ? 1 : 0);
    }
    if (edit_.Invert && edit_.TalkAround) {
        edit_.TalkAround = 0;
        form_.setChecked(TalkAroundCheck, false);
    }
    if (edit_.AnaAprsMute && !edit_.BS_Mode) {
        edit_.BS_Mode = 1;
        form_.setChecked(DigitalAprsRxCheck, true);
    }
    // The squelch list comes last because it depends on the tone types, the signal row and the
    // reverse tick set above.
    applyNameRule();
    setSquelchList();
}

// ---- Lists ----

void ChannelEditor::select(int control, int row)
{
    // choiceRule runs only when form_.setIndex returns true.
    if (form_.setIndex(control, row))
        choiceRule(control);
}

void ChannelEditor::selectIndex(int control, int value)
{
    // A value outside the current rows selects row 0.
    select(control, value >= 0 && value < static_cast<int>(form_[control].items.size()) ? value : 0);
}

void ChannelEditor::selectText(int control, std::u16string_view rowText)
{
    const int found = form_.findItem(control, rowText);
    // A text not among the rows selects row 0.
    select(control, found >= 0 ? found : 0);
}

std::u16string ChannelEditor::masterText(ChannelMaster master) const
{
    const auto m = static_cast<std::size_t>(master);
    const int k = masterIndex_[m];
    // An index outside the master list gives an empty text, which selectText then turns into row
    // 0.
    return k >= 0 && k < static_cast<int>(masters_[m].size()) ? masters_[m][static_cast<std::size_t>(k)]
                                                              : std::u16string{};
}

void ChannelEditor::showChoice(const ChoiceDesign& design)
{
    const DataSet& d = *data_;
    const int value = design.field.get(edit_);
    switch (design.coding) {
    case ChoiceCoding::None: return;
    case ChoiceCoding::Index:
        if (design.control != TypeChoice)  // shown before the kind's rules
            selectIndex(design.control, value);
        return;
    case ChoiceCoding::Master: {
        const auto m = static_cast<std::size_t>(design.master);
        // Remembers the field's position in the complete list, clamped to 0, because the shown
        // rows may be only a part of it.
        masterIndex_[m] = value >= 0 && value < static_cast<int>(masters_[m].size()) ? value : 0;
        // The squelch list and the colour codes are built with the record.
        if (design.rows != ChoiceRows::ByRecord)
            selectText(design.control, masterText(design.master));
        return;
    }
    case ChoiceCoding::Named: {
        std::u16string name;
        switch (design.named) {
        case NamedRecords::RadioIds: name = getRadioIDName(d, value); break;
        case NamedRecords::ScanLists: name = getScanListName(d, texts_, value); break;
        case NamedRecords::GroupLists: name = getGCallName(d, texts_, value); break;
        case NamedRecords::RoamZones:
            name = getRomaZoneName(d, static_cast<std::uint8_t>(value), text(NoneText));
            break;
        case NamedRecords::None: break;
        }
        selectText(design.control, name);
        return;
    }
    // The field counts from 0 and the rows from 1, so a DTMFCode of 0 selects the row "1".
    case ChoiceCoding::NumberPlusOne: selectText(design.control, decimalText(value + 1)); return;
    case ChoiceCoding::Number: selectText(design.control, decimalText(value)); return;
    }
}

// A pick by the user goes through the same select path as the record, so the same rules follow.
void ChannelEditor::choose(int control, int row) { select(control, row); }

void ChannelEditor::choiceRule(int control)
{
    // Tone lists write their row straight into the field, even while loading.
    if (const ToneDesign* tone = toneDesign(control)) {
        edit_.*tone->field = static_cast<std::int16_t>(index(control));
        return;
    }
    const ChoiceDesign* design = choiceDesign(control);
    if (loading_ || !design)
        return;
    storeChoice(*design);
    // Follow-up rules run after the field is stored, so they see the new value in edit_.
    followChoice(control);
    if (control == DecodeTypeChoice || control == EncodeTypeChoice || control == SignalChoice)
        setSquelchList();
}

void ChannelEditor::storeChoice(const ChoiceDesign& design)
{
    const DataSet& d = *data_;
    const std::u16string chosen = form_.chosenText(design.control);
    int value = index(design.control);
    switch (design.coding) {
    case ChoiceCoding::None: return;
    case ChoiceCoding::Index: break;
    case ChoiceCoding::Master: {
        const auto m = static_cast<std::size_t>(design.master);
        const auto& rows = masters_[m];
        // Looks up the chosen text in the complete list. If it is absent, the last remembered
        // position is stored.
        const auto found = std::find(rows.begin(), rows.end(), chosen);
        if (found != rows.end())
            masterIndex_[m] = static_cast<int>(found - rows.begin());
        value = masterIndex_[m];
        break;
    }
    case ChoiceCoding::Named:
        switch (design.named) {
        // Names that match no record fall back to 0, or to 255 for scan lists and 1 for roaming
        // zones.
        case NamedRecords::RadioIds: value = findRadioIDByName(d, chosen, 0); break;
        case NamedRecords::ScanLists: value = findScanListByName(d, chosen, 255); break;
        case NamedRecords::GroupLists: value = findGCallByName(d, chosen, 0); break;
        case NamedRecords::RoamZones: value = findRomaZoneByName(d, chosen, 1); break;
        case NamedRecords::None: break;
        }
        break;
    // A text that is no number, such as a none row, stores 1 - 1 = 0; "5" stores 4.
    case ChoiceCoding::NumberPlusOne: value = wholeNumber(chosen).value_or(1) - 1; break;
    case ChoiceCoding::Number: value = wholeNumber(chosen).value_or(0); break;
    }
    // Narrowed to the field's width by ChannelField::set.
    design.field.set(edit_, value);
}

void ChannelEditor::followChoice(int control)
{
    switch (control) {
    case TypeChoice:
        // Tips on focus are silenced only for a digital channel after a contact has been picked.
        memory_.tipsOff = edit_.Type == 1 && memory_.contactChosen;
        applyTypeRules(edit_.Type);
        return;
    case DecodeTypeChoice:
    case EncodeTypeChoice: showToneLists(); return;
    case SignalChoice:
        if (form_[SignalChoice].enabled)
            enableSignalIdList(index(SignalChoice));
        // Reapplies the kind rules with the current kind row, since they also enable the 5-tone
        // end lists by the signal row.
        applyTypeRules(index(TypeChoice));
        return;
    case AesKeyChoice:
        // The two key options need key mode 1 and a non-zero AES key.
        enable({MultiKeyChoice, RandomKeyChoice}, encryptKeyMode() == 1 && edit_.EMG_Key > 0);
        return;
    case AprsReportChoice:
        applyAprsReportRules();
        enable({AnalogAprsFreqChoice}, edit_.AprsUpKind == 1);
        return;
    case DmrModeChoice: {
        const int mode = index(DmrModeChoice);
        // Rows beyond DmrModes leave simplex and TDMA unchanged.
        if (mode >= 0 && mode < static_cast<int>(std::size(DmrModes))) {
            edit_.simplex = DmrModes[mode].simplex;
            edit_.TDMA = DmrModes[mode].tdma;
        }
        // A change of TDMA changes whether colour code 15 is offered.
        rebuildColourCodes();
        return;
    }
    case EncryptTypeChoice: applyTypeRules(edit_.Type); return;
    default: return;
    }
}

// ---- Rules of the controls ----

void ChannelEditor::enable(std::initializer_list<int> controls, bool enabled)
{
    for (int c : controls)
        form_.setEnabled(c, enabled);
}

int ChannelEditor::encryptKeyMode() const { return data_->OptionEx.EncryptionType(); }

bool ChannelEditor::isTemplate() const { return ctx_.editDefaultChannel; }

void ChannelEditor::applyTypeRules(int kind)
{
    // Everything is enabled first, so the kind rules only need to disable and never undo a
    // previous kind's choices.
    const bool analogAprsRx = ctx_.settings.extendedOptions[ExtAnalogAprsRx] != 0;
    enable({DecodeTypeChoice}, true);
    enable({AnalogAprsFreqChoice}, edit_.AprsUpKind == 1);
    enable({FiveToneBotChoice, FiveToneEotChoice}, index(SignalChoice) == 3);
    enable({EncodeTypeChoice, DecodeCtcssChoice, EncodeCtcssChoice, DecodeDcsChoice, EncodeDcsChoice, CtcssBox}, true);
    enable({ContactButton, RadioIdChoice}, true);
    // The digital APRS receive box is visible for any non-analog kind, or for any kind when the
    // analog APRS receive option is set.
    form_.setVisible(DigitalAprsRxCheck, analogAprsRx || edit_.Type != 0);
    form_.setVisible(AnalogAprsMuteCheck, analogAprsRx);
    enable({DmrModeChoice, SmsConfirmationCheck, TalkerAliasCheck, SmsForChoice, SquelchChoice, SignalChoice}, true);
    enableSignalIdList(index(SignalChoice));
    enable({PttIdChoice, ColourCodeChoice, SlotChoice, GroupListChoice, TwoToneDecodeChoice, ReverseCheck,
            SimplexTdmaCheck, TdmaAdaptiveCheck, DigitalAprsRxCheck, CallConfirmationCheck, TalkAroundCheck,
            RangingCheck},
           true);

    // Kinds outside 0 to 3 skip the kind and encryption rules but still get a transmit-permit
    // list.
    if (kind >= 0 && kind <= 3) {
        for (const KindRule& rule : KindRules) {
            const KindAction action = rule.byKind[static_cast<std::size_t>(kind)];
            for (int c : rule.controls) {
                if (action == KindAction::Leave)
                    continue;
                // FirstRow disables the control and selects row 0. Outside loading, that selection
                // also stores 0 through choiceRule.
                form_.setEnabled(c, action == KindAction::Enable);
                if (action == KindAction::FirstRow)
                    select(c, 0);
            }
        }
        applyEncryptionRules(kind);
    }
    setTxPermitList(kind);
}

// Analog disables every encryption list. Key mode 0 uses only the numbered encryption list.
// Otherwise the cipher row picks the key list: row 0 means AES, and row 1 means ARC4.
void ChannelEditor::applyEncryptionRules(int kind)
{
    if (kind == 0) {
        enable({DigitalEncryptionChoice, AesKeyChoice, Arc4KeyChoice, EncryptTypeChoice}, false);
        return;
    }
    if (encryptKeyMode() == 0) {
        enable({DigitalEncryptionChoice}, true);
        enable({Arc4KeyChoice, EncryptTypeChoice, AesKeyChoice}, false);
        return;
    }
    enable({DigitalEncryptionChoice}, false);
    enable({EncryptTypeChoice}, true);
    const bool aes = index(EncryptTypeChoice) == 0;
    enable({Arc4KeyChoice}, !aes);
    enable({AesKeyChoice, MultiKeyChoice, RandomKeyChoice}, aes);
    // Kind 2 keeps the AES key list enabled even when ARC4 is chosen.
    if (kind == 2)
        enable({AesKeyChoice}, true);
}

void ChannelEditor::applyAprsReportRules()
{
    // Report row 1 enables the analog PTT mode list, row 2 the digital PTT mode and report channel
    // lists, and any other row neither.
    const int kind = index(AprsReportChoice);
    enable({AnalogAprsPttChoice}, kind == 1);
    enable({DigitalAprsPttChoice, ReportChannelChoice}, kind == 2);
}

void ChannelEditor::showToneLists()
{
    // Type row 1 shows the CTCSS list and row 2 the DCS list; row 0 hides both.
    const int decode = index(DecodeTypeChoice);
    const int encode = index(EncodeTypeChoice);
    form_.setVisible(DecodeCtcssChoice, decode == 1);
    form_.setVisible(DecodeDcsChoice, decode == 2);
    form_.setVisible(EncodeCtcssChoice, encode == 1);
    form_.setVisible(EncodeDcsChoice, encode == 2);
}

void ChannelEditor::setTxPermitList(int kind)
{
    // Kinds 1 and 3 get the digital rows. The previous row is kept if it still exists: row 3 of
    // four digital rows falls back to row 0 among three analog rows. With no row chosen yet (index
    // -1), nothing is selected.
    const int remembered = index(TxPermitChoice);
    const bool digital = (kind & 1) != 0;
    form_.setText(labelOf(TxPermitChoice), text(digital ? digitalTxPermitLabel() : analogTxPermitLabel()));
    std::vector<std::u16string> rows;
    for (LangKey key : digital ? digitalTxPermitKeys() : analogTxPermitKeys())
        rows.push_back(text(key));
    const int count = static_cast<int>(rows.size());
    form_.setItems(TxPermitChoice, std::move(rows));
    if (remembered >= 0)
        select(TxPermitChoice, remembered < count ? remembered : 0);
}

void ChannelEditor::enableSignalIdList(int kind)
{
    enable({DtmfIdChoice, TwoToneIdChoice, FiveToneIdChoice}, false);
    // Relies on DtmfIdChoice, TwoToneIdChoice and FiveToneIdChoice being adjacent in the enum.
    // Signal row 2, for example, enables TwoToneIdChoice.
    if (kind >= 1 && kind <= 3)
        form_.setEnabled(DtmfIdChoice + (kind - 1), true);
}

void ChannelEditor::setSquelchList()
{
    const bool reverse = form_[ReverseCheck].checked;
    // With reverse ticked, the encode tone type decides which squelch modes are offered instead of
    // the decode type.
    const int tone = reverse ? index(EncodeTypeChoice) : index(DecodeTypeChoice);
    const auto& all = masters_[static_cast<std::size_t>(ChannelMaster::SquelchModes)];
    std::vector<std::u16string> rows;
    for (int k : squelchModesFor(tone != 0, index(SignalChoice) > 0))
        rows.push_back(all[static_cast<std::size_t>(k)]);
    form_.setItems(SquelchChoice, std::move(rows));
    // Selects the remembered mode by its text. A mode no longer offered falls back to row 0.
    selectText(SquelchChoice, masterText(ChannelMaster::SquelchModes));
}

void ChannelEditor::rebuildColourCodes()
{
    const auto m = static_cast<std::size_t>(ChannelMaster::ColourCodes);
    const std::vector<std::u16string>& codes = masters_[m];
    // A code outside 0 to 15 is remembered as 0.
    masterIndex_[m] = edit_.CC >= 0 && edit_.CC < static_cast<int>(codes.size()) ? edit_.CC : 0;
    const bool tdma = edit_.TDMA != 0;
    // With TDMA on, the last code (15) is left out of the rows.
    form_.setItems(ColourCodeChoice, std::vector(codes.begin(), codes.end() - (tdma ? 1 : 0)));
    // A stored 15 under TDMA selects row 0, which stores code 0 through choiceRule unless loading.
    if (tdma && edit_.CC == 15)
        select(ColourCodeChoice, 0);
    else
        selectText(ColourCodeChoice, masterText(ChannelMaster::ColourCodes));
}

// ---- Check boxes ----

void ChannelEditor::tick(int control, bool checked) { setTick(control, checked); }

void ChannelEditor::setTick(int control, bool checked)
{
    // tickRule runs only on a change, which ends the chain of coupled boxes. Reverse ticking
    // clears talk around, and clearing talk around triggers nothing further.
    if (form_.setChecked(control, checked))
        tickRule(control);
}

void ChannelEditor::tickRule(int control)
{
    const CheckDesign* design = checkDesign(control);
    if (!design)
        return;
    const bool on = form_[control].checked;
    if (design->writes)
        design->field.set(edit_, on ? 1 : 0);
    switch (control) {
    // Reverse and talk around exclude each other. The analog APRS mute needs the digital APRS
    // receive box, and clearing that box clears the mute.
    case ReverseCheck:
        if (on) {
            edit_.TalkAround = 0;
            setTick(TalkAroundCheck, false);
        }
        setSquelchList();
        return;
    case DigitalAprsRxCheck:
        if (!on) {
            edit_.AnaAprsMute = 0;
            setTick(AnalogAprsMuteCheck, false);
        }
        return;
    case TalkAroundCheck:
        if (on) {
            edit_.Invert = 0;
            setTick(ReverseCheck, false);
        }
        return;
    case AnalogAprsMuteCheck:
        if (on) {
            edit_.BS_Mode = 1;
            setTick(DigitalAprsRxCheck, true);
        }
        return;
    default: return;
    }
}

// ---- Text boxes and the contact button ----

void ChannelEditor::editText(int control, std::u16string_view newText)
{
    form_.setText(control, newText);
    // Only the name box has a rule while typing; the other boxes are checked when left.
    if (control == NameBox)
        applyNameRule();
}

void ChannelEditor::applyNameRule()
{
    // Cuts the trimmed name to 16 bytes in the ANSI code page. The settings panel stays disabled
    // while the name is empty.
    const std::u16string trimmed = trimBlanks(form_[NameBox].text);
    if (isOverByteLen(trimmed, NameBytes, ctx_.ansiCodePage))
        form_.setText(NameBox, cutByteLen(trimmed, NameBytes, ctx_.ansiCodePage));
    form_.setEnabled(SettingsPanel, !rtrimNullStr(form_[NameBox].text).empty());
}

void ChannelEditor::boxEntered(int control)
{
    // The template is no row: its name may stay empty.
    if (control != NameBox || isTemplate() || !rtrimNullStr(form_[NameBox].text).empty())
        return;
    // Entering an empty name box in a real row fills in the default name for the zero-based row
    // row() - 1.
    form_.setText(NameBox, getDefaultName(*data_, LtChannels, row() - 1, ctx_.ansiCodePage));
    applyNameRule();
}

void ChannelEditor::boxLeft(int control)
{
    if (control == RxBox || control == TxBox || control == CorrectionBox)
        applyFrequencyTexts();
    else if (control == CtcssBox)
        applyCtcssText();
}

void ChannelEditor::applyFrequencyTexts()
{
    const BandLimits& limits = ctx_.band.Limits;
    // Checks a box's text against the band limits, warns when it is out of range, writes back the
    // corrected text and returns its value, or the fallback if it does not parse.
    auto checked = [&](int box, double fallback, bool receive) {
        const CheckedText result = showBandFre(form_[box].text, fallback, receive, limits);
        if (result.outOfRange)
            ui_.message(text(OutOfRangeText), Buttons::Ok, Icon::Warning);
        form_.setText(box, result.text);
        return parseNumber(result.text).value_or(fallback);
    };
    edit_.RX_Fre = checked(RxBox, edit_.RX_Fre, true);
    // An unparseable transmit text falls back to 0 rather than to the stored value.
    const double tx = checked(TxBox, 0, false);
    // The direction is stored as Dup with an unsigned offset. For receive 145.5 and transmit
    // 145.0, Dup is 2 and the offset is 0.5.
    if (tx > edit_.RX_Fre) {
        edit_.Dup = 1;
        edit_.Offset_Fre = tx - edit_.RX_Fre;
    } else if (tx < edit_.RX_Fre) {
        edit_.Dup = 2;
        edit_.Offset_Fre = edit_.RX_Fre - tx;
    } else {
        edit_.Dup = 0;
        edit_.Offset_Fre = 0;
    }
    // Split frequencies clear talk around.
    if (edit_.Dup > 0) {
        setTick(TalkAroundCheck, false);
        edit_.TalkAround = 0;
    }
    const std::u16string correction = showLimit1250(form_[CorrectionBox].text, 0);
    form_.setText(CorrectionBox, correction);
    // Whole-number division: a correction of 125 stores 12, which shows again as 120.
    edit_.Offset_Fre_Ex = static_cast<std::int16_t>(wholeNumber(correction).value_or(0) / 10);
}

void ChannelEditor::applyCtcssText()
{
    const std::u16string tone = checkDefindCtcss(form_[CtcssBox].text);
    form_.setText(CtcssBox, tone);
    // Stored in tenths. "88.5" stores 885, and a value too large for int16 stores 0.
    edit_.Define_CTCSS = toInt16(parseNumber(tone).value_or(0) * 10).value_or(0);
}

void ChannelEditor::showContact(std::u16string name, std::u16string contactText)
{
    form_.setText(ContactButton, name);
    contactText_ = std::move(contactText);
}

void ChannelEditor::press(int control)
{
    if (control != ContactButton)
        return;
    memory_.contactChosen = true;
    // A contact picked on a digital channel silences the quiet tips at once; followChoice applies
    // the same flag on a kind change.
    if (edit_.Type == 1)
        memory_.tipsOff = true;
    const ContactSelector shown = splitContactText(contactText_);
    // The picker gets the current name, id and remaining text. With no picker, or a cancelled
    // pick, nothing changes.
    const std::optional<ContactChoice> chosen =
        picker_ ? picker_({ContactChoice{form_[ContactButton].text, shown.id, shown.rest}, false}) : std::nullopt;
    if (!chosen)
        return;
    showContact(chosen->name, decimalText(chosen->id) + u" " + chosen->callTypeText);
    const ContactIdAndType idAndType = getContactIDAndType(texts_, contactText_);
    // The contact is looked up by the picked name together with the id and call type just shown.
    edit_.Call_ID = static_cast<std::int32_t>(
        findContactByName(*data_, chosen->name, 0, true, idAndType.id, idAndType.callType));
}

bool ChannelEditor::tipOnFocus(int control) const
{
    // Lists and the three frequency boxes lose their focus tip once tips are silenced; other
    // controls keep theirs.
    const bool quiet = isChoice(control) || control == RxBox || control == TxBox || control == CorrectionBox;
    return !(quiet && memory_.tipsOff);
}

// ---- Storing ----

void ChannelEditor::beforeStore(StoreMove move)
{
    // Power is taken from its list only on OK; an index of -1 means no row is chosen and leaves
    // the field as it is.
    if (move == StoreMove::Ok && index(PowerChoice) >= 0)
        edit_.Power = static_cast<std::int16_t>(index(PowerChoice));
}

// The name box text serves as the record's key.
std::u16string ChannelEditor::keyField() const { return form_[NameBox].text; }

ChannelData ChannelEditor::storedChannel(const DataSet& data) const
{
    ChannelData ch = edit_;
    const ContactIdAndType idAndType = getContactIDAndType(texts_, contactText_);
    // The contact is looked up again against the data set being written, by the button's name and
    // the stored id and call type.
    ch.Call_ID = static_cast<std::int32_t>(
        findContactByName(data, form_[ContactButton].text, 0, true, idAndType.id, idAndType.callType));
    ch.Name.assignWithNul(rtrimNullStr(form_[NameBox].text));
    return ch;
}

void ChannelEditor::writeFields(DataSet& data, int recordIndex)
{
    // at() throws for a record index outside the channel table.
    data.Channels.at(static_cast<std::size_t>(recordIndex)) = storedChannel(data);
}

void ChannelEditor::storeTemplate()
{
    // The template's contact is looked up in the working data set before the template is saved.
    ctx_.defaultChannel = storedChannel(*ctx_.working);
    saveDefaultChannel(ctx_);
}

} // namespace qm
