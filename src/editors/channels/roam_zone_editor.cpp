/*
 * Backs the roaming zone dialog. show reads the zone from the working data into the name box and
 * the two member lists, and repairs the stored record while doing so. Typing and presses change
 * only the form and lists_. writeFields puts the name and the member list into whichever record
 * the caller names. keyField returns an empty key while the member list is empty, whatever the
 * name box holds.
 */
#include "editors/channels/roam_zone_editor.h"

#include "codeplug/list_type.h"
#include "codeplug/lookups.h"
#include "codeplug/member_repair.h"
#include "codeplug/unique_names.h"
#include "common/lang_texts.h"
#include "program/program_context.h"

namespace qm {
namespace {

// The name limit in bytes under the ANSI code page; the box definition and limitNameBytes both use
// it.
constexpr int NameBytes = 16;

} // namespace

RoamZoneEditor::RoamZoneEditor(ProgramContext& ctx, const LangTexts& texts, UserInterface& ui)
    : RecordModel(RoamZoneControlCount), ctx_(ctx), texts_(texts), ui_(ui), lists_({RomaZoneData::MaxMembers, false})
{
    form_.define(RoamZoneNameLabel, ControlKind::Label);
    form_.setText(RoamZoneNameLabel, texts.text(langKey(20610)));
    form_.define(RoamZoneNameBox, ControlKind::Box, {BoxChars::Any, NameBytes, false});
    defineMemberControls(form_, RoamZoneMembersBase, texts, langKey(20601), langKey(20602));
}

void RoamZoneEditor::show(const DataSet& data, const RecordPosition& position)
{
    recordIndex_ = position.recordIndex;
    RomaZoneData& zone = ctx_.working->RoamZones[static_cast<std::size_t>(recordIndex_)];
    // A zone not in use shows its default name, with every entry showRoamChannelList gives as
    // available and no members.
    if (zone.Valid < 1) {
        form_.setText(RoamZoneNameBox, getDefaultName(data, LtRoamZones, recordIndex_, ctx_.ansiCodePage));
        lists_.load(showRoamChannelList(data), {});
        return;
    }
    // The stored record loses its repeated and empty entries at once.
    delRepeatMembers(zone.RomaCH_Count, zone.RomaCH_Index);
    form_.setText(RoamZoneNameBox, zone.Name.text());
    MemberLists rows = showRoamZoneMemberList(data, zone.RomaCH_Count, zone.RomaCH_Index);
    lists_.load(std::move(rows.available), std::move(rows.members));
}

void RoamZoneEditor::editText(int control, std::u16string_view text)
{
    // Only the name box is cut to NameBytes; text for any other control is taken unchanged.
    form_.setText(control, control == RoamZoneNameBox ? limitNameBytes(text, NameBytes, ctx_.ansiCodePage)
                                                      : std::u16string(text));
}

void RoamZoneEditor::boxEntered(int control)
{
    // Reads ctx_.working because no data set is passed here, and uses the recordIndex_ that show
    // stored, so show must run first.
    if (control == RoamZoneNameBox && rtrimNullStr(form_[RoamZoneNameBox].text).empty())
        form_.setText(RoamZoneNameBox,
                      getDefaultName(*ctx_.working, LtRoamZones, recordIndex_, ctx_.ansiCodePage));
}

void RoamZoneEditor::press(int control)
{
    // Only the member controls react; the press is forwarded with the control's offset from
    // RoamZoneMembersBase.
    if (control >= RoamZoneMembersBase && control < RoamZoneControlCount)
        pressMemberControl(lists_, control - RoamZoneMembersBase, texts_, ui_);
}

std::u16string RoamZoneEditor::keyField() const
{
    // The name is returned untrimmed, so a name of blanks still counts as a key.
    return lists_.members().rows.empty() ? std::u16string{} : form_[RoamZoneNameBox].text;
}

void RoamZoneEditor::writeFields(DataSet& data, int recordIndex)
{
    RomaZoneData& zone = data.RoamZones[static_cast<std::size_t>(recordIndex)];
    // Trailing blanks and NULs are cut before the name is stored.
    zone.Name.assignWithNul(rtrimNullStr(form_[RoamZoneNameBox].text));
    storeMembers(lists_.members(), zone.RomaCH_Count, zone.RomaCH_Index);
}

} // namespace qm
