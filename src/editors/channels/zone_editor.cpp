/*
 * Holds one zone record's form: its name, hide flag, member lists and A and B channel choices.
 * show loads a zone from the working data set into the form, or fills in defaults when the record
 * is not valid. The member buttons go through pressMemberControl, and whenever that returns true
 * the A and B lists are rebuilt from the current members. writeFields copies the form back into a
 * zone record. The A and B lists keep their ComboPair rows in aRows_ and bRows_, so that a chosen
 * index can be turned back into a channel number.
 */
#include "editors/channels/zone_editor.h"

#include "codeplug/list_type.h"
#include "codeplug/lookups.h"
#include "codeplug/member_repair.h"
#include "codeplug/unique_names.h"
#include "common/lang_texts.h"
#include "program/program_context.h"

namespace qm {
namespace {

// The name is limited to 16 bytes in the ANSI code page, not 16 characters.
constexpr int NameBytes = 16;

std::vector<std::u16string> namesOf(const std::vector<ComboPair>& rows)
{
    std::vector<std::u16string> names;
    names.reserve(rows.size());
    for (const ComboPair& row : rows)
        names.push_back(row.name);
    return names;
}

// Combo numbers are channel index + 1, so number 12 is stored as 11. A pair numbered 0 or below is
// stored as 0.
std::int16_t channelIndexOf(const std::vector<ComboPair>& rows, int selected)
{
    const ComboPair pair = getComboPair(rows, selected);
    return static_cast<std::int16_t>(pair.number > 0 ? pair.number - 1 : 0);
}

} // namespace

ZoneEditor::ZoneEditor(ProgramContext& ctx, const LangTexts& texts, UserInterface& ui)
    : RecordModel(ZoneControlCount), ctx_(ctx), texts_(texts), ui_(ui),
      lists_({ZoneData::MaxMembers, true})
{
    // Each label gets its text once here; the per-record controls are filled in show.
    const std::pair<int, LangKey> labels[] = {
        {ZoneNameLabel, langKey(20211)}, {ZoneALabel, langKey(20221)}, {ZoneBLabel, langKey(20222)}};
    for (const auto& [control, key] : labels) {
        form_.define(control, ControlKind::Label);
        form_.setText(control, texts.text(key));
    }
    form_.define(ZoneNameBox, ControlKind::Box, {BoxChars::Any, NameBytes, false});
    form_.define(ZoneHideCheck, ControlKind::Check);
    form_.setText(ZoneHideCheck, texts.text(langKey(20230)));
    form_.define(ZoneAChoice, ControlKind::Choice);
    form_.define(ZoneBChoice, ControlKind::Choice);
    defineMemberControls(form_, ZoneMembersBase, texts, langKey(20201), langKey(20202));
}

void ZoneEditor::show(const DataSet& data, const RecordPosition& position)
{
    recordIndex_ = position.recordIndex;
    ZoneData& zone = ctx_.working->Zones[static_cast<std::size_t>(recordIndex_)];
    // A record that is not valid opens with a default name, hide off, every channel available and
    // no members. The A and B lists start empty with no choice made.
    if (zone.Valid <= 0) {
        form_.setText(ZoneNameBox, getDefaultName(data, LtZones, recordIndex_, ctx_.ansiCodePage));
        form_.setChecked(ZoneHideCheck, false);
        lists_.load(showChannelList(data), {});
        showSides({}, -1, {}, -1);
        return;
    }
    // The stored record loses its repeated and empty entries at once.
    delRepeatMembers(zone.CHs, zone.CH_Index);
    form_.setText(ZoneNameBox, zone.ZoneName.text());
    form_.setChecked(ZoneHideCheck, zone.ZoneHide == 1);
    MemberLists rows = showZoneMemberList(data, zone);
    lists_.load(std::move(rows.available), std::move(rows.members));
    // CurWorkCH is stored 0-based, so 1 is added to match the numbers in the member rows.
    const ComboPair a{getChannelName(data, zone.CurWorkCH, u""), zone.CurWorkCH + 1};
    const ComboPair b{getChannelName(data, zone.CurWorkCH_Sub, u""), zone.CurWorkCH_Sub + 1};
    // The A and B lists are built from the zone's own members, with the stored channel as the
    // preselected entry.
    ComboFromList aList = fillComboFromList(lists_.members(), a, {});
    ComboFromList bList = fillComboFromList(lists_.members(), b, {});
    showSides(std::move(aList.rows), aList.selected, std::move(bList.rows), bList.selected);
}

void ZoneEditor::showSides(std::vector<ComboPair> aRows, int a, std::vector<ComboPair> bRows, int b)
{
    // The rows are kept so that a later index chosen in a list can be turned back into a channel.
    aRows_ = std::move(aRows);
    bRows_ = std::move(bRows);
    form_.setItems(ZoneAChoice, namesOf(aRows_));
    form_.setIndex(ZoneAChoice, a);
    form_.setItems(ZoneBChoice, namesOf(bRows_));
    form_.setIndex(ZoneBChoice, b);
}

void ZoneEditor::refreshSides()
{
    // Reads the current choices before the member change is applied to the lists.
    const ComboPair oldA = getComboPair(aRows_, form_[ZoneAChoice].index);
    const ComboPair oldB = getComboPair(bRows_, form_[ZoneBChoice].index);
    // B is rebuilt first, given the old A as its third argument; A is then rebuilt given the new
    // B. Each list is thus built knowing the other side's latest choice.
    ComboFromList b = fillComboFromList(lists_.members(), oldB, oldA);
    const ComboPair newB = getComboPair(b.rows, b.selected);
    ComboFromList a = fillComboFromList(lists_.members(), oldA, newB);
    showSides(std::move(a.rows), a.selected, std::move(b.rows), b.selected);
}

void ZoneEditor::choose(int control, int index) { form_.setIndex(control, index); }

void ZoneEditor::editText(int control, std::u16string_view text)
{
    // Only the name is cut to NameBytes; any other control keeps the text as typed.
    form_.setText(control, control == ZoneNameBox ? limitNameBytes(text, NameBytes, ctx_.ansiCodePage)
                                                  : std::u16string(text));
}

void ZoneEditor::boxEntered(int control)
{
    // A name left empty, or holding only what rtrimNullStr removes, is replaced by the record's
    // default name when the box is left.
    if (control == ZoneNameBox && rtrimNullStr(form_[ZoneNameBox].text).empty())
        form_.setText(ZoneNameBox, getDefaultName(*ctx_.working, LtZones, recordIndex_, ctx_.ansiCodePage));
}

void ZoneEditor::press(int control)
{
    // Only the member-list controls react; the A and B lists are rebuilt only when
    // pressMemberControl returns true.
    if (control >= ZoneMembersBase && control < ZoneControlCount &&
        pressMemberControl(lists_, control - ZoneMembersBase, texts_, ui_))
        refreshSides();
}

std::u16string ZoneEditor::keyField() const
{
    // A zone with no members yields an empty key, whatever its name.
    return lists_.members().rows.empty() ? std::u16string{} : form_[ZoneNameBox].text;
}

void ZoneEditor::writeFields(DataSet& data, int recordIndex)
{
    ZoneData& zone = data.Zones[static_cast<std::size_t>(recordIndex)];
    zone.ZoneHide = form_[ZoneHideCheck].checked ? 1 : 0;
    // The name is trimmed before it is stored, so trailing characters that rtrimNullStr strips are
    // never written.
    zone.ZoneName.assignWithNul(rtrimNullStr(form_[ZoneNameBox].text));
    // The members are written before the A and B channels, which come from the rows kept by
    // showSides.
    storeMembers(lists_.members(), zone.CHs, zone.CH_Index);
    zone.CurWorkCH = channelIndexOf(aRows_, form_[ZoneAChoice].index);
    zone.CurWorkCH_Sub = channelIndexOf(bRows_, form_[ZoneBChoice].index);
}

} // namespace qm
