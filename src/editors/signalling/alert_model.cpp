/*
 * Builds an editable view of the data set's alert record and writes it back. The spec table links
 * each choice to its window group, caption, help tag and, where one exists, the AlarmData field
 * that stores position + offset. The constructor fills each list's fixed entries and shows the
 * stored positions. It then builds the channel and tone ID rows from the data and runs the rules,
 * so that enabled states and the ring style match what was loaded. choose checks a position and
 * runs its rule. committedAlarm turns the positions back into stored values, and commit writes
 * that record and two option fields into the data set.
 */
#include "editors/signalling/alert_model.h"

#include "codeplug/lookups.h"
#include "common/lang_texts.h"
#include "editors/signalling/signalling_boxes.h"
#include "platform/number_text.h"

#include <algorithm>

namespace qm {
namespace {

using enum AlertChoice;
using G = AlertGroup;
using A = AlarmData;

// AnalogType and DigitalType select the channel kind passed to showCblChannel; DtmfSignalling and
// FiveToneSignalling are positions in the ToneType list, where entry 1 is "DTMF" and entry 2 is
// "5Tone".
constexpr int AnalogType = 0;
constexpr int DigitalType = 1;
constexpr int DtmfSignalling = 1;
constexpr int FiveToneSignalling = 2;

// An offset of 1 goes with lists that start at "1": a stored Time of 3 shows position 2. A null
// field means the choice is stored separately: ToneId and the channels by the number in their row,
// CallType and ManDownDelay in the call target and the options.
const std::array<AlertChoiceSpec, AlertChoiceCount> Specs{{
    {AnaKind, G::Analog, 0, langKey(2602), u"EmergencyAlarm", &A::AnaKind, 0},
    {ToneType, G::Analog, 1, langKey(2603), u"ENITypeSelected", &A::ToneType, 0},
    {ToneId, G::Analog, 2, langKey(2604), u"EmergencyID", nullptr, 0},
    {AnaTime, G::Analog, 3, langKey(2605), u"AlarmTimes", &A::Time, 1},
    {AnaTxTime, G::Analog, 4, langKey(2606), u"DurationOfTX", &A::Tx_Time, 1},
    {AnaRxTime, G::Analog, 5, langKey(2607), u"DurationOfRX", &A::Rx_Time, 1},
    {AnaSet, G::Analog, 6, langKey(2608), u"EmergencyENI", &A::Set, 0},
    {AnaChannel, G::Analog, 7, langKey(2609), u"EmergencyChannel", nullptr, 0},
    {AnaCycle, G::Analog, 8, langKey(2610), u"EmergencyCycle", &A::Cycle, 0},
    {DigiKind, G::Digital, 0, langKey(2602), u"EmergencyAlarm", &A::DigiKind, 0},
    {DigiTime, G::Digital, 4, langKey(20522), u"AlarmTime", &A::Digi_Time, 1},
    {DigiTxTime, G::Digital, 5, langKey(20523), u"DurationOfTX", &A::Digi_Tx_Time, 1},
    {DigiRxTime, G::Digital, 6, langKey(20524), u"DurationOfRX", &A::Digi_Rx_Time, 1},
    {DigiSet, G::Digital, 7, langKey(20525), u"EmergencyENI", &A::Digi_Set, 0},
    {DigiChannel, G::Digital, 1, langKey(2609), u"EmergencyChannel", nullptr, 0},
    {DigiCycle, G::Digital, 8, langKey(20526), u"EmergencyCycle", &A::Digi_Cycle, 0},
    {CallType, G::Digital, 3, langKey(20521), u"CallType", nullptr, 0},
    {AloneTime, G::WorkAlone, 0, langKey(30220), u"ResponseTime", &A::AloneTime, 0},
    {AloneProTime, G::WorkAlone, 1, langKey(30221), u"WarningTime", &A::AloneProTime, 0},
    {AloneAck, G::WorkAlone, 2, langKey(30222), u"Response", &A::AloneAck, 0},
    {ManDownDelay, G::None, 0, langKey(30194), u"ManDownDelay", nullptr, 0},
}};

// Inclusive range with the unit appended to each value; numbers(1, 255) gives 255 entries, where
// position p shows p + 1.
std::vector<std::u16string> numbers(int first, int last, std::u16string_view unit = {})
{
    std::vector<std::u16string> items;
    items.reserve(static_cast<std::size_t>(last - first + 1));
    for (int v = first; v <= last; ++v)
        items.push_back(decimalText(v) + std::u16string(unit));
    return items;
}

// The fixed entries of a choice list; the ID and channel lists are built
// from the data.
std::vector<std::u16string> fixedItems(AlertChoice c, const LangTexts& texts)
{
    // ToneId and the two channel lists get no fixed entries here; buildToneIds and showChannel
    // fill them from the data.
    switch (c) {
    case AnaKind: return textsOf(texts, {langKey(2630), langKey(2631), langKey(2632), langKey(2633)});
    case DigiKind: return textsOf(texts, {langKey(2630), langKey(2631), langKey(30234), langKey(30235)});
    case ToneType: return {texts.text(langKey(2436)), u"DTMF", u"5Tone"};
    case AnaTime:
    case AnaTxTime:
    case AnaRxTime:
    case DigiTime:
    case DigiTxTime:
    case DigiRxTime: return numbers(1, 255);
    case AnaSet:
    case DigiSet: return textsOf(texts, {langKey(2634), langKey(2635)});
    case AnaCycle:
    case DigiCycle: {
        // The extra first entry shifts the numbers so that position n shows n, which is why the
        // cycles have offset 0; a stored Cycle of 5 selects "5".
        std::vector<std::u16string> items = numbers(1, 255);
        items.insert(items.begin(), texts.text(langKey(2636)));
        return items;
    }
    case CallType: return textsOf(texts, {langKey(20550), langKey(20551), langKey(20552)});
    case AloneTime: return numbers(1, 256, texts.text(langKey(30230)));
    case AloneProTime: return numbers(1, 256, texts.text(langKey(30231)));
    case AloneAck: return textsOf(texts, {langKey(30232), langKey(30233)});
    // Values 0..255, so the position is the stored ManDownWait itself and fits the uint8 it is
    // written back as.
    case ManDownDelay: return numbers(0, 255);
    case ToneId:
    case AnaChannel:
    case DigiChannel: break;
    }
    return {};
}

} // namespace

const std::array<AlertChoiceSpec, AlertChoiceCount>& alertChoiceSpecs() { return Specs; }

const AlertChoiceSpec& alertChoiceSpec(AlertChoice choice)
{
    // Every AlertChoice has exactly one entry in Specs, so find_if finds one and the dereference
    // is valid for any enum value.
    return *std::find_if(Specs.begin(), Specs.end(), [choice](const AlertChoiceSpec& s) { return s.choice == choice; });
}

// Any non-digit makes the whole result 0, and empty text also gives 0. Clamping at each step keeps
// the int64 far from overflow: "99999999" ends at 16777215.
std::int32_t targetNumberOf(std::u16string_view digits)
{
    std::int64_t n = 0;
    for (char16_t c : digits) {
        if (c < u'0' || c > u'9')
            return 0;
        n = std::min<std::int64_t>(n * 10 + (c - u'0'), MaxTargetNumber);
    }
    return static_cast<std::int32_t>(n);
}

AlertModel::AlertModel(const DataSet& d, const LangTexts& texts) : data_(d), copy_(d.Globe.Alarm)
{
    // All lists must hold their entries before any position is shown, because showPosition checks
    // positions against the list size.
    for (const AlertChoiceSpec& spec : Specs)
        state(spec.choice).items = fixedItems(spec.choice, texts);
    for (const AlertChoiceSpec& spec : Specs) {
        // A stored 0 in a field with offset 1 gives position -1, so the first entry is shown.
        if (spec.field)
            showPosition(spec.choice, copy_.*spec.field - spec.offset);
    }
    const ContactData& target = copy_.CallTarget;
    // The call type's position is the stored Call_Type, with no offset.
    showPosition(CallType, target.Call_Type);
    showPosition(ManDownDelay, d.Globe.Option.ManDownWait);
    showChannel(AnaChannel, showCblChannel(d, AnalogType, {}, false), copy_.AnaChan);
    showChannel(DigiChannel, showCblChannel(d, DigitalType, {}, false), copy_.DigiChan);
    // Has to follow the ToneType position, because the ID rows depend on which signalling is
    // chosen.
    buildToneIds();

    // A ring style outside 0..3 is read as 0.
    ring_ = target.Ring >= 0 && target.Ring <= 3 ? target.Ring : 0;
    // Runs the rules once on the loaded positions so the enabled states and ring_ match them.
    // ToneType is left out because buildToneIds has just run.
    for (AlertChoice c : {AnaKind, AnaSet, CallType, DigiSet})
        applyRule(c);

    targetNumber_ = decimalText(std::clamp(target.Code, 0, MaxTargetNumber));
    name_ = target.Name.text();
    city_ = target.City.text();
    // The order here matches the indexes 0..3 that committedAlarm writes back.
    messages_ = {copy_.AlarmSms.text(), copy_.StunSms.text(), copy_.KillSms.text(), copy_.WakeSms.text()};
    receiveAlarms_ = copy_.DigiAlarmRevEn > 0;
    manDown_ = d.Globe.Option.FailAlarm > 0;
}

// A stored position that no entry has shows the first entry.
void AlertModel::showPosition(AlertChoice c, int position)
{
    ChoiceState& s = state(c);
    // Positions outside the list fall to 0, the first entry.
    s.chosen = position >= 0 && position < static_cast<int>(s.items.size()) ? position : 0;
}

void AlertModel::showChannel(AlertChoice c, const std::vector<ComboPair>& rows, int index)
{
    ChoiceState& s = state(c);
    s.items.reserve(rows.size());
    s.numbers.reserve(rows.size());
    for (const ComboPair& row : rows) {
        s.items.push_back(row.name);
        s.numbers.push_back(row.number);
    }
    // The rows carry one-based channel numbers: a stored index of 4 is looked up as number 5,
    // along with the channel's name.
    s.chosen = selectComboNameID(rows, getChannelName(data_, index, {}), index + 1);
}

// The numbers of the DTMF or 5-tone entries in use, the loaded ID chosen
// (the first entry when it is not among them).
void AlertModel::buildToneIds()
{
    ChoiceState& s = state(ToneId);
    s.items.clear();
    // With no ToneType match or no slot in use, the list stays empty and chosen stays -1, and
    // committedAlarm then stores Tone_ID 0.
    s.chosen = -1;
    const int signalling = chosen(ToneType);
    if (signalling == DtmfSignalling) {
        // Entries are one-based slot numbers: a code in slot index 2 shows as "3".
        for (std::size_t i = 0; i < data_.Globe.DTMF.EncInfo.size(); ++i)
            if (data_.Globe.DTMF.EncInfo[i].Length > 0)
                s.items.push_back(decimalText(static_cast<int>(i) + 1));
    } else if (signalling == FiveToneSignalling) {
        for (std::size_t i = 0; i < data_.Globe.Tone5.Info.size(); ++i)
            if (inUse(data_.Globe.Tone5.Info[i].Valid))
                s.items.push_back(decimalText(static_cast<int>(i) + 1));
    }
    if (!s.items.empty()) {
        // A loaded Tone_ID of 2 is looked for as "3".
        const auto found = std::find(s.items.begin(), s.items.end(), decimalText(copy_.Tone_ID + 1));
        s.chosen = found == s.items.end() ? 0 : static_cast<int>(found - s.items.begin());
    }
}

void AlertModel::applyRule(AlertChoice c)
{
    const int p = chosen(c);
    switch (c) {
    case AnaKind:
        // AnaKind position 0 enables only AnaTime. Any other kind disables AnaTime and enables the
        // tone type, tone ID and the TX and RX times.
        state(AnaTime).enabled = p == 0;
        for (AlertChoice other : {ToneType, ToneId, AnaTxTime, AnaRxTime})
            state(other).enabled = p != 0;
        break;
    case ToneType: buildToneIds(); break;
    // Set position 1 disables the channel list; every other position enables it.
    case AnaSet: state(AnaChannel).enabled = p != 1; break;
    case DigiSet: state(DigiChannel).enabled = p != 1; break;
    case CallType:
        // Any call type after the first entry resets the ring style to 0; the first entry keeps
        // it.
        if (p > 0)
            ring_ = 0;
        break;
    default: break;
    }
}

void AlertModel::choose(AlertChoice c, int position)
{
    ChoiceState& s = state(c);
    // An out-of-range position changes nothing and runs no rule.
    if (position < 0 || position >= static_cast<int>(s.items.size()))
        return;
    s.chosen = position;
    applyRule(c);
}

bool AlertModel::setTargetNumber(std::u16string text)
{
    if (!TargetNumberRule.admits(text))
        return false;
    targetNumber_ = std::move(text);
    return true;
}

std::int16_t AlertModel::channelIndex(AlertChoice c) const
{
    const ChoiceState& s = state(c);
    // With no row chosen, number 1 is assumed and index 0 is stored; a row numbered 5 stores 4.
    const std::int32_t number = s.chosen >= 0 ? s.numbers[static_cast<std::size_t>(s.chosen)] : 1;
    return static_cast<std::int16_t>(number - 1);
}

AlarmData AlertModel::committedAlarm() const
{
    // Starting from the copy keeps every field this model does not edit as it was loaded.
    AlarmData a = copy_;
    for (const AlertChoiceSpec& spec : Specs) {
        if (spec.field)
            a.*spec.field = static_cast<std::int16_t>(std::max(chosen(spec.choice), 0) + spec.offset);
    }
    const ChoiceState& ids = state(ToneId);
    // The chosen entry's text is converted back: "3" stores 2, and text that does not parse stores
    // 0.
    a.Tone_ID = ids.chosen >= 0 ? static_cast<std::int16_t>(
                                      parseInt16(ids.items[static_cast<std::size_t>(ids.chosen)]).value_or(1) - 1)
                                : 0;
    a.AnaChan = channelIndex(AnaChannel);
    a.DigiChan = channelIndex(DigiChannel);
    ContactData& target = a.CallTarget;
    target.Ring = ring_;
    target.Call_Type = static_cast<std::int16_t>(std::max(chosen(CallType), 0));
    // A target number containing any non-digit is stored as 0.
    target.Code = targetNumberOf(targetNumber_);
    target.Name.assign(name_);
    target.City.assign(city_);
    a.AlarmSms.assign(messages_[0]);
    a.StunSms.assign(messages_[1]);
    a.KillSms.assign(messages_[2]);
    a.WakeSms.assign(messages_[3]);
    a.DigiAlarmRevEn = receiveAlarms_ ? 1 : 0;
    return a;
}

void AlertModel::commit(DataSet& d) const
{
    d.Globe.Alarm = committedAlarm();
    d.Globe.Option.FailAlarm = manDown_ ? 1 : 0;
    // Position -1 is stored as 0.
    d.Globe.Option.ManDownWait = static_cast<std::uint8_t>(std::max(chosen(ManDownDelay), 0));
}

} // namespace qm
