/*
 * Backs the scan list dialog. show copies the record into copy_ and its settings into set_, loads
 * the member lists, builds the priority channel lists from the members, then shows the settings.
 * choose, editText and press keep the lists consistent with one another. writeFields reads every
 * list back into set_, stores set_ and the members in copy_, and writes copy_ over the record. The
 * revert list is rebuilt from the priority selection each time, and revertOffered_ maps its rows
 * to stored values, so a row and its value can differ.
 */
#include "editors/channels/scan_list_editor.h"

#include "codeplug/list_type.h"
#include "codeplug/lookups.h"
#include "codeplug/text_cleanup.h"
#include "codeplug/unique_names.h"
#include "common/lang_texts.h"
#include "platform/number_text.h"
#include "program/program_context.h"

#include <algorithm>

namespace qm {
namespace {

constexpr int NameBytes = 16;
constexpr LangKey PriorityText = langKey(2403);
constexpr LangKey NoneText = langKey(2430);
constexpr LangKey SelectedText = langKey(10320);

// A time list: its first value and its last, in tenths of a second.
struct TimeList {
    // The stored value of a setting is its row plus first; for example, row 9 of DwellTime is 10
    // tenths, shown as "1.0".
    ScanSetting list;
    int first;
    std::uint8_t ScanSet::*field;
};
// Each time list runs from its first value to 50 tenths, so LookBackTimeA has 46 rows and
// DwellTime has 50.
constexpr int LastTenths = 50;
constexpr TimeList TimeLists[] = {
    {LookBackTimeA, 5, &ScanSet::Scn_LookBackTimeA},
    {LookBackTimeB, 5, &ScanSet::Scn_LookBackTimeB},
    {DropoutDelayTime, 1, &ScanSet::Scn_DropoutDelay},
    {DwellTime, 1, &ScanSet::Scn_DwellTime},
};

// What each priority selection offers: the priority channel lists it
// enables and the revert choices, in their order.
struct PriorityRule {
    bool channel1;
    bool channel2;
    std::vector<int> reverts;
};
const PriorityRule& priorityRule(int selection)
{
    // The revert values index revertTexts_: 2 and 6 name priority 1, and 3 and 7 name priority 2.
    // Each rule offers only the values of the channels it enables. Selection 2, for example,
    // offers {0, 1, 3, 4, 5, 7}.
    static const PriorityRule rules[] = {
        {false, false, {0, 1, 4, 5}},
        {true, false, {0, 1, 2, 4, 5, 6}},
        {false, true, {0, 1, 3, 4, 5, 7}},
        {true, true, {0, 1, 2, 3, 4, 5, 6, 7}},
    };
    static const PriorityRule none{false, false, {}};
    // A selection with no row (-1), or any other value outside 0..3, enables no channel list and
    // offers no revert.
    return selection >= 0 && selection < 4 ? rules[selection] : none;
}

// Tenths of a second as "#0.0".
std::u16string tenthsText(int tenths) { return decimalText(tenths / 10) + u"." + decimalText(tenths % 10); }

// Turns a ScanSetting into the control id of its list.
int setting(ScanSetting s) { return int{ScanFirstSetting} + int{s}; }

} // namespace

std::vector<int> revertChoicesOffered(int prioritySelection) { return priorityRule(prioritySelection).reverts; }

ScanListEditor::ScanListEditor(ProgramContext& ctx, const LangTexts& texts, UserInterface& ui)
    : RecordModel(ScanListControlCount), ctx_(ctx), texts_(texts), ui_(ui),
      lists_({ScanData::MaxMembers, false})
{
    form_.define(ScanNameLabel, ControlKind::Label);
    form_.setText(ScanNameLabel, texts.text(langKey(20301)));
    form_.define(ScanNameBox, ControlKind::Box, {BoxChars::Any, NameBytes, false});
    form_.define(ScanFrame, ControlKind::Panel);
    defineMemberControls(form_, ScanMembersBase, texts, langKey(20302), langKey(20303));
    // There is one label per setting, taken in enum order from consecutive language keys starting
    // at 2403.
    const LangKeyList labels = langKeyList(2403, ScanSettingCount);
    for (int s = 0; s < ScanSettingCount; ++s) {
        form_.define(ScanFirstSettingLabel + s, ControlKind::Label);
        form_.setText(ScanFirstSettingLabel + s, texts.text(labels.at(s)));
        form_.define(ScanFirstSetting + s, ControlKind::Choice);
    }

    const std::u16string priority = texts.text(PriorityText);
    const std::u16string p1 = priority + u"1";
    const std::u16string p2 = priority + u"2";
    const std::u16string revert = texts.text(langKey(2432));
    const std::u16string plusSelected = u" + " + texts.text(langKey(2433));
    // The four items are in the order of the rules in priorityRule, so a row index is the
    // selection value.
    form_.setItems(setting(PrioritySelection), {texts.text(NoneText), p1, p2, p1 + u" + " + p2});
    // There are eight texts, one for each revert value 0..7.
    revertTexts_ = {revert,           revert + plusSelected,       p1, p2, texts.text(langKey(2434)),
                    texts.text(langKey(2435)), p1 + plusSelected, p2 + plusSelected};
    for (const TimeList& t : TimeLists) {
        std::vector<std::u16string> items;
        for (int v = t.first; v <= LastTenths; ++v)
            items.push_back(tenthsText(v));
        form_.setItems(setting(t.list), std::move(items));
    }
}

void ScanListEditor::show(const DataSet& data, const RecordPosition& position)
{
    recordIndex_ = position.recordIndex;
    copy_ = data.ScanLists[static_cast<std::size_t>(recordIndex_)];
    set_ = copy_.Set;
    // A list not in use offers every entry from showChannelList and shows its default name.
    if (copy_.Valid < 1) {
        lists_.load(showChannelList(data), {});
        form_.setText(ScanNameBox, getDefaultName(data, LtScanLists, recordIndex_, ctx_.ansiCodePage));
    } else {
        form_.setText(ScanNameBox, copy_.Name.text());
        MemberLists rows = showScanMemberList(data, copy_);
        lists_.load(std::move(rows.available), std::move(rows.members));
    }
    // The priority lists list the members, so they are filled only after lists_ is loaded, and
    // showScanSet then selects within them.
    fillPriorityLists();
    showScanSet();
    form_.setEnabled(ScanFrame, true);
}

void ScanListEditor::fillPriorityLists()
{
    priorityRows_ = {{texts_.text(NoneText), 0}, {texts_.text(SelectedText), 1}};
    for (const ListRow& row : lists_.members().rows)
        priorityRows_.push_back({row.name, row.number + 1});
    std::vector<std::u16string> names;
    for (const ComboPair& row : priorityRows_)
        names.push_back(row.name);
    form_.setItems(setting(PriorityChannel1), names);
    form_.setItems(setting(PriorityChannel2), std::move(names));
}

void ScanListEditor::refreshPriorityLists()
{
    const ComboPair one = getComboPair(priorityRows_, form_[setting(PriorityChannel1)].index);
    const ComboPair two = getComboPair(priorityRows_, form_[setting(PriorityChannel2)].index);
    fillPriorityLists();
    form_.setIndex(setting(PriorityChannel1), selectComboNameID(priorityRows_, one.name, one.number));
    form_.setIndex(setting(PriorityChannel2), selectComboNameID(priorityRows_, two.name, two.number));
}

void ScanListEditor::showScanSet()
{
    const DataSet& data = *ctx_.working;
    // A stored selection above 3 is shown as 0, meaning no priority.
    form_.setIndex(setting(PrioritySelection), set_.Scn_PriorityCh <= 3 ? set_.Scn_PriorityCh : 0);
    // prioritySelected replaces a stored revert value that the selection does not offer with the
    // value of row 0. For example, selection 0 with a stored 6 leaves Scn_RevertCh at 0, so the
    // search below finds it.
    prioritySelected();
    const std::pair<ScanSetting, std::int16_t> channels[] = {{PriorityChannel1, set_.Scn_PriorityCH1},
                                                              {PriorityChannel2, set_.Scn_PriorityCH2}};
    for (const auto& [list, value] : channels) {
        form_.setIndex(setting(list),
                       selectComboNameID(priorityRows_, getScanChSelText(data, texts_, value, u""), value));
        // initRevertList only ever enables these lists, so disabling them here is what keeps a
        // list off when the selection does not allow it.
        form_.setEnabled(setting(list), false);
    }
    initRevertList();
    const auto shown = std::find(revertOffered_.begin(), revertOffered_.end(),
                                 set_.Scn_RevertCh < revertTexts_.size() ? set_.Scn_RevertCh : 0);
    form_.setIndex(setting(RevertChannel),
                   shown == revertOffered_.end() ? -1 : static_cast<int>(shown - revertOffered_.begin()));
    for (const TimeList& t : TimeLists)
        form_.setIndex(setting(t.list), std::max(set_.*t.field - t.first, 0));
}

void ScanListEditor::initRevertList()
{
    const PriorityRule& rule = priorityRule(form_[setting(PrioritySelection)].index);
    if (rule.channel1)
        form_.setEnabled(setting(PriorityChannel1), true);
    if (rule.channel2)
        form_.setEnabled(setting(PriorityChannel2), true);
    revertOffered_ = rule.reverts;
    std::vector<std::u16string> items;
    for (int value : revertOffered_)
        items.push_back(revertTexts_[static_cast<std::size_t>(value)]);
    form_.setItems(setting(RevertChannel), std::move(items));
}

void ScanListEditor::prioritySelected()
{
    initRevertList();
    // The stored revert value keeps its place when the new selection offers it; otherwise the list
    // falls back to row 0. The value is then written into set_ at once.
    const auto offered = std::find(revertOffered_.begin(), revertOffered_.end(), set_.Scn_RevertCh);
    const int row = offered == revertOffered_.end() ? 0 : static_cast<int>(offered - revertOffered_.begin());
    form_.setIndex(setting(RevertChannel), row);
    const int chosen = form_[setting(RevertChannel)].index;
    set_.Scn_RevertCh = static_cast<std::uint8_t>(chosen >= 0 ? revertOffered_[static_cast<std::size_t>(chosen)] : 0);
}

void ScanListEditor::choose(int control, int index)
{
    // The index is set first, because both handlers read it back from the form.
    form_.setIndex(control, index);
    if (control == setting(PrioritySelection)) {
        prioritySelected();
    } else if (control == setting(RevertChannel)) {
        const int chosen = form_[control].index;
        set_.Scn_RevertCh =
            static_cast<std::uint8_t>(chosen >= 0 ? revertOffered_[static_cast<std::size_t>(chosen)] : 0);
    }
}

void ScanListEditor::editText(int control, std::u16string_view text)
{
    if (control != ScanNameBox) {
        form_.setText(control, text);
        return;
    }
    form_.setText(ScanNameBox, limitNameBytes(text, NameBytes, ctx_.ansiCodePage));
    // A name of blanks or NULs counts as empty and disables the settings.
    const bool named = !trimNullStr(form_[ScanNameBox].text).empty();
    if (named && !form_[ScanFrame].enabled) {
        form_.setEnabled(ScanFrame, true);
        // Re-enabling reloads every settings list from set_. Before writeFields, only the revert
        // choice follows the edits in set_, so the other choices show their stored values again.
        showScanSet();
    } else if (!named) {
        form_.setEnabled(ScanFrame, false);
    }
}

void ScanListEditor::boxEntered(int control)
{
    if (control == ScanNameBox && rtrimNullStr(form_[ScanNameBox].text).empty())
        editText(ScanNameBox, getDefaultName(*ctx_.working, LtScanLists, recordIndex_, ctx_.ansiCodePage));
}

// Reapplies the byte limit and the frame state to the current name just before a store.
void ScanListEditor::beforeStore(StoreMove) { editText(ScanNameBox, form_[ScanNameBox].text); }

void ScanListEditor::press(int control)
{
    // The priority lists are rebuilt only when pressMemberControl returns true, and rebuilding
    // keeps each list's choice by its name and id.
    if (control >= ScanMembersBase && control < ScanFirstSettingLabel &&
        pressMemberControl(lists_, control - ScanMembersBase, texts_, ui_))
        refreshPriorityLists();
}

std::u16string ScanListEditor::keyField() const
{
    // Trailing blanks are trimmed, so a blank-only name gives an empty key.
    return lists_.members().rows.empty() ? std::u16string{} : rtrimNullStr(form_[ScanNameBox].text);
}

void ScanListEditor::writeFields(DataSet& data, int recordIndex)
{
    copy_.Name.assignWithNul(rtrimNullStr(form_[ScanNameBox].text));
    // A list with no row selected (-1) is stored as 0.
    set_.Scn_PriorityCh = static_cast<std::uint8_t>(std::max(form_[setting(PrioritySelection)].index, 0));
    set_.Scn_PriorityCH1 = getComboID(priorityRows_, form_[setting(PriorityChannel1)].index, 0);
    set_.Scn_PriorityCH2 = getComboID(priorityRows_, form_[setting(PriorityChannel2)].index, 0);
    const int revert = form_[setting(RevertChannel)].index;
    set_.Scn_RevertCh = static_cast<std::uint8_t>(revert >= 0 ? revertOffered_[static_cast<std::size_t>(revert)] : 0);
    for (const TimeList& t : TimeLists)
        set_.*t.field = static_cast<std::uint8_t>(std::max(form_[setting(t.list)].index, 0) + t.first);
    copy_.Set = set_;
    storeMembers(lists_.members(), copy_.CHs, copy_.CH_Index);
    // copy_ was taken in show, so the record's fields that this dialog does not edit keep the
    // values they had then.
    data.ScanLists[static_cast<std::size_t>(recordIndex)] = copy_;
}

} // namespace qm
