/*
 * Implements the DTMF model on top of a spec table, where each choice has a window control, a
 * field pointer, an offset, a fallback position and an optional value for the first entry. The
 * constructor fills the lists, shows the stored values and turns each code entry into box text.
 * The pause list is built only once the auto reset value is shown. choose, leaveOwnId and
 * putSpecialCode keep the special codes in line with the separator and own ID, and setCode and
 * setOwnId pass edits through text rules. committed reverses the mapping through storedValue and
 * storeCode, and commit also returns what updateToneIDRef gives.
 */
#include "editors/signalling/dtmf_model.h"

#include "codeplug/reference_upkeep.h"
#include "common/lang_texts.h"
#include "editors/signalling/signalling_boxes.h"
#include "platform/number_text.h"

#include <algorithm>

namespace qm {
namespace {

using enum DtmfChoice;

constexpr auto OffText = langKey(1755);
constexpr auto MsUnit = langKey(1780);
constexpr auto PauseUnit = langKey(1781);
constexpr int MinPauseTime = 5;

// In the order of DtmfChoice.
const DtmfChoiceSpec Specs[DtmfChoiceCount] = {
    {2, langKey(1741), u"DTMF Transmitting Time", &DTMFData::Speed, 0, 0, {}},
    {5, langKey(1604), u"DTMF Interval Character", &DTMFData::InterCode, 10, 4, {}},
    {6, langKey(1605), u"Group Code", &DTMFData::GroupCode, 9, 0, 255},
    {7, langKey(1606), u"Decoding Response", &DTMFData::UncodeAck, 0, 0, {}},
    {8, langKey(1607), u"First Digit Time", &DTMFData::EncodeDelay, 0, 0, {}},
    {9, langKey(1608), u"Pretime", &DTMFData::TM, 1, 0, {}},
    {10, langKey(1609), u"Auto Reset Time", &DTMFData::DECTM, 0, 0, {}},
    {11, langKey(1610), u"Time lapse after encode", &DTMFData::ENDTM, 1, 0, {}},
    {12, langKey(1611), u"PTT ID Pause Time", &DTMFData::LOCKOUTTM, 4, 0, 0},
    {14, langKey(1615), u"D Code Pause", &DTMFData::D_Code, 0, 0, {}},
};

// The entries of the InterCode list, which also follow the first entry of the GroupCode list.
constexpr std::u16string_view Separators[] = {u"A", u"B", u"C", u"D", u"*", u"#"};

// first, first + step, ... up to last, each followed by unit.
std::vector<std::u16string> numbers(int first, int last, int step, std::u16string_view unit = {})
{
    std::vector<std::u16string> items;
    // Values past last that the step misses are dropped; numbers(10, 2500, 10) gives 249 entries.
    // When last is below first the list is empty, so an auto reset below 5 leaves the pause list
    // with only its first entry.
    for (int v = first; v <= last; v += step)
        items.push_back(decimalText(v) + std::u16string(unit));
    return items;
}

std::vector<std::u16string> withFirst(std::u16string first, std::vector<std::u16string> rest)
{
    // The prepended entry moves every later value up one position, which the specs' offsets
    // account for.
    rest.insert(rest.begin(), std::move(first));
    return rest;
}

} // namespace

// Specs is indexed by the enum value, so its rows must stay in DtmfChoice order.
const DtmfChoiceSpec& dtmfChoiceSpec(DtmfChoice choice) { return Specs[static_cast<int>(choice)]; }

std::vector<std::u16string> dtmfChoiceItems(DtmfChoice choice, const LangTexts& texts, int autoReset)
{
    const std::vector<std::u16string> separators(std::begin(Separators), std::end(Separators));
    switch (choice) {
    case Speed: {
        std::vector<std::u16string> items;
        for (int ms : {50, 100, 200, 300, 500})
            items.push_back(decimalText(ms) + texts.text(MsUnit));
        return items;
    }
    case InterCode: return separators;
    case GroupCode: return withFirst(texts.text(OffText), separators);
    case UncodeAck: return {texts.text(langKey(1650)), texts.text(langKey(1651)), texts.text(langKey(1653))};
    case EncodeDelay: return numbers(0, 2500, 10);
    case PreTime:
    case TimeLapse: return numbers(10, 2500, 10);
    case AutoReset: return numbers(0, 250, 1);
    // autoReset is the AutoReset position, which is also its value because that list runs 0..250
    // with offset 0.
    case PauseTime: return withFirst(texts.text(OffText), numbers(MinPauseTime, autoReset, 1));
    case DCodePause: return withFirst(texts.text(OffText), numbers(1, 16, 1, texts.text(PauseUnit)));
    }
    return {};
}

DtmfModel::DtmfModel(const DTMFData& stored, const LangTexts& texts) : texts_(texts), copy_(stored)
{
    for (int c = 0; c < DtmfChoiceCount; ++c) {
        const auto choice = static_cast<DtmfChoice>(c);
        // PauseTime is skipped because its entries depend on the AutoReset choice, which has not
        // been shown yet.
        if (choice != PauseTime)
            state(choice).items = dtmfChoiceItems(choice, texts_, 0);
    }
    // The pause times follow the stored auto reset time before a pause is
    // chosen, so a stored pause up to it shows as stored.
    for (int c = 0; c < DtmfChoiceCount; ++c) {
        const auto choice = static_cast<DtmfChoice>(c);
        // AutoReset comes before PauseTime in the enum, so its stored value is shown by the time
        // the pause list is rebuilt.
        if (choice == PauseTime)
            rebuildPauseTimes();
        show(choice);
    }
    for (int box = 0; box < CodeBoxCount; ++box)
        codes_[static_cast<std::size_t>(box)] = shownCode(codeEntry(copy_, box));
    ownId_ = shownOwnId(copy_.ID);
    // Only a stored 1 counts as on.
    sideTone_ = copy_.Beep == 1;
    pttId_ = copy_.PTTID == 1;
}

void DtmfModel::show(DtmfChoice choice)
{
    const DtmfChoiceSpec& spec = dtmfChoiceSpec(choice);
    const int position = copy_.*spec.field - spec.offset;
    ChoiceState& s = state(choice);
    // InterCode has offset 10 and fallback 4: a stored 10 shows "A", and a value outside 10..15
    // shows "*". GroupCode's stored 255 falls outside its list, so the fallback 0 shows the first
    // entry.
    s.chosen = position >= 0 && position < static_cast<int>(s.items.size()) ? position : spec.fallback;
}

int DtmfModel::storedValue(DtmfChoice choice) const
{
    const DtmfChoiceSpec& spec = dtmfChoiceSpec(choice);
    const int position = std::max(chosen(choice), 0);
    // The first entry stores its own value: GroupCode's stores 255 and PauseTime's stores 0.
    // Otherwise PauseTime position 1 ("5") stores 1 + 4 = 5.
    if (position == 0 && spec.firstValue)
        return *spec.firstValue;
    return position + spec.offset;
}

void DtmfModel::rebuildPauseTimes()
{
    // With nothing chosen, 0 is used, which leaves the pause list with only its first entry.
    const int autoReset = std::max(chosen(AutoReset), 0);
    state(PauseTime).items = dtmfChoiceItems(PauseTime, texts_, autoReset);
}

std::u16string DtmfModel::chosenText(DtmfChoice choice) const
{
    const ChoiceState& s = state(choice);
    return s.chosen >= 0 ? s.items[static_cast<std::size_t>(s.chosen)] : std::u16string();
}

void DtmfModel::choose(DtmfChoice choice, int position)
{
    ChoiceState& s = state(choice);
    if (position < 0 || position >= static_cast<int>(s.items.size()))
        return;
    s.chosen = position;
    if (choice == InterCode) {
        // The codes take the new separator text while they still hold the current own ID.
        followSeparator(codes_, chosenText(InterCode), ownId_);
    } else if (choice == AutoReset) {
        const std::u16string pause = chosenText(PauseTime);
        rebuildPauseTimes();
        const auto& items = state(PauseTime).items;
        const auto kept = std::find(items.begin(), items.end(), pause);
        // The pause is kept by its text. If "20" is chosen and the auto reset drops to 10, "20" is
        // gone and the first entry is chosen.
        state(PauseTime).chosen = kept == items.end() ? 0 : static_cast<int>(kept - items.begin());
    }
}

bool DtmfModel::setCode(int box, std::u16string text)
{
    if (box < 0 || box >= CodeBoxCount)
        return false;
    // The kill and stun boxes are checked against a rule of their own.
    const TextRule& rule = box == KillBox || box == StunBox ? DtmfRemoteCodeRule : DtmfCodeRule;
    if (!rule.admits(text))
        return false;
    codes_[static_cast<std::size_t>(box)] = std::move(text);
    return true;
}

bool DtmfModel::setOwnId(std::u16string text)
{
    if (!OwnIdRule.admits(text))
        return false;
    ownId_ = std::move(text);
    return true;
}

void DtmfModel::leaveOwnId()
{
    // Padding comes first so that the codes take the full three-character ID, for example "4"
    // becomes "400".
    ownId_ = padToThree(ownId_);
    followOwnId(codes_, chosenText(InterCode), ownId_);
}

void DtmfModel::focusCode(int box)
{
    // An index outside 0..19 keeps the previous box.
    if (box >= 0 && box < CodeBoxCount)
        currentBox_ = box;
}

void DtmfModel::putSpecialCode(std::u16string_view called)
{
    std::u16string calledText(called);
    // Nothing happens for the kill and stun boxes or for a called code the rule refuses; setCode
    // can still refuse the composed text.
    if (!takesSpecialCode() || !CalledCodeRule.admits(calledText))
        return;
    setCode(currentBox_, composeAniCode(calledText, chosenText(InterCode), ownId_));
}

bool DtmfModel::killEqualsStun() const
{
    const std::u16string kill = rtrimNullStr(codes_[KillBox]);
    // Compared after rtrimNullStr; an empty kill code never counts as equal.
    return !kill.empty() && kill == rtrimNullStr(codes_[StunBox]);
}

DTMFData DtmfModel::committed() const
{
    DTMFData d = copy_;
    for (int c = 0; c < DtmfChoiceCount; ++c) {
        const auto choice = static_cast<DtmfChoice>(c);
        d.*dtmfChoiceSpec(choice).field = static_cast<std::int16_t>(storedValue(choice));
    }
    // Padded again because the own ID can be committed without leaveOwnId having run.
    d.ID.assign(padToThree(ownId_));
    d.Beep = sideTone_ ? 1 : 0;
    d.PTTID = pttId_ ? 1 : 0;
    for (int box = 0; box < CodeBoxCount; ++box)
        storeCode(codeEntry(d, box), codes_[static_cast<std::size_t>(box)]);
    return d;
}

GridRefills DtmfModel::commit(DataSet& d) const
{
    d.Globe.DTMF = committed();
    return updateToneIDRef(d);
}

} // namespace qm
