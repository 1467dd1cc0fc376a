/*
 * Edits one receive group list record. show reads the stored members into a member list and puts
 * the other eligible contacts into an available list. editText and press change the name box and
 * the two lists. writeFields stores the members as contact record indexes. The same eligibility
 * test runs on show and on store, so a contact emptied in between is dropped when the list is
 * stored. The same-ID report runs from show and is guarded by sameIdsReported_, which is set at
 * the first report.
 */
#include "editors/contacts/group_list_editor.h"

#include "codeplug/list_type.h"
#include "codeplug/unique_names.h"
#include "common/lang_texts.h"
#include "common/user_interface.h"
#include "platform/number_text.h"
#include "program/program_context.h"

#include <algorithm>
#include <unordered_map>

namespace qm {
namespace {

constexpr int GroupCall = 1;

// A contact a list may have as a member: a named group-call contact in use.
bool isMemberContact(const DataSet& data, long index)
{
    // Bounds come first because the index comes from stored ContactID values or from row numbers;
    // taking a long lets a stored ID be checked without narrowing.
    if (index < 0 || index >= ContactCount)
        return false;
    const ContactData& c = data.Contacts[static_cast<std::size_t>(index)];
    return c.Valid > 0 && c.Call_Type == GroupCall && !c.Name.text().empty();
}

// A contact's row: the name, then the radio ID; keyed by the record number.
ListRow contactRow(const DataSet& data, int index)
{
    const ContactData& c = data.Contacts[static_cast<std::size_t>(index)];
    ListRow row;
    // number is 1-based, so writeFields recovers the record index as number - 1.
    row.number = index + 1;
    row.text = c.Name.text();
    row.name = decimalText(c.Code);
    return row;
}

} // namespace

GroupListEditor::GroupListEditor(ProgramContext& ctx, const LangTexts& texts, UserInterface& ui)
    : RecordModel(GroupListControlCount), ctx_(ctx), texts_(texts), ui_(ui), lists_({GCallData::MaxMembers, false})
{
    form_.define(GroupNameLabel, ControlKind::Label);
    form_.setText(GroupNameLabel, texts.text(langKey(21503)));
    form_.define(GroupNameBox, ControlKind::Box, {BoxChars::Any, GroupNameBytes, false});
    defineMemberControls(form_, GroupMembersBase, texts, langKey(21501), langKey(21502));
    // Only In and Out: the lists keep the order the user gave.
    for (int control : {int{MembersOrderLabel}, int{AvailableOrderLabel}})
        form_.setVisible(GroupMembersBase + control, false);
    for (int k = 0; k < MemberOrderCount; ++k)
        form_.setVisible(int{GroupMembersBase} + FirstOrderButton + k, false);
}

void GroupListEditor::show(const DataSet& data, const RecordPosition& position)
{
    recordIndex_ = position.recordIndex;
    const GCallData& group = data.GroupLists.at(static_cast<std::size_t>(recordIndex_));
    std::vector<bool> isMember(ContactCount, false);
    std::vector<ListRow> members;
    if (group.Valid > 0) {
        // A stored count outside 0..MaxMembers is clamped; a count of 70 reads only the first 64
        // IDs, and a negative count reads none.
        const int count = std::clamp<int>(group.G_Count, 0, GCallData::MaxMembers);
        for (int k = 0; k < count; ++k) {
            const long index = group.ContactID[static_cast<std::size_t>(k)];
            // Ineligible indexes and repeats are skipped. isMember also tells the next loop which
            // contacts to leave out of the available list.
            if (!isMemberContact(data, index) || isMember[static_cast<std::size_t>(index)])
                continue;
            isMember[static_cast<std::size_t>(index)] = true;
            members.push_back(contactRow(data, static_cast<int>(index)));
        }
    }
    std::vector<ListRow> available;
    for (int index = 0; index < ContactCount; ++index)
        if (!isMember[static_cast<std::size_t>(index)] && isMemberContact(data, index))
            available.push_back(contactRow(data, index));
    lists_.load(std::move(available), std::move(members));
    // An unused list shows the default name instead of any name bytes left in the record.
    form_.setText(GroupNameBox, group.Valid > 0 ? group.G_Name.text()
                                                : getDefaultName(data, LtGroupLists, recordIndex_, ctx_.ansiCodePage));
    reportSameIds(data);
}

void GroupListEditor::reportSameIds(const DataSet& data)
{
    if (sameIdsReported_)
        return;
    // Each radio ID maps to the first eligible contact that has it, and the first clash in record
    // order is reported. For example, indexes 2 and 7 sharing ID 100 are reported as numbers 3 and
    // 8.
    std::unordered_map<std::int32_t, int> firstWithId;
    for (int index = 0; index < ContactCount; ++index) {
        if (!isMemberContact(data, index))
            continue;
        const std::int32_t id = data.Contacts[static_cast<std::size_t>(index)].Code;
        const auto [first, isNew] = firstWithId.try_emplace(id, index);
        if (isNew)
            continue;
        sameIdsReported_ = true;
        const std::u16string number = texts_.text(langKey(10500));
        ui_.message(std::u16string(SameContactIdText) + u":" + decimalText(id) + u"\r\n" +
                    texts_.text(langKey(12005)) + u" " + number + u"--" + decimalText(first->second + 1) + u"  " +
                    number + u"--" + decimalText(index + 1));
        return;
    }
}

void GroupListEditor::editText(int control, std::u16string_view text)
{
    // Only the name box is cut to GroupNameBytes in the program's code page; any other control
    // keeps the text as given.
    form_.setText(control, control == GroupNameBox ? limitNameBytes(text, GroupNameBytes, ctx_.ansiCodePage)
                                                   : std::u16string(text));
}

void GroupListEditor::press(int control)
{
    // Controls from GroupMembersBase up to the end belong to the member lists and are passed on
    // numbered from that base.
    if (control >= GroupMembersBase && control < GroupListControlCount)
        pressMemberControl(lists_, control - GroupMembersBase, texts_, ui_);
}

std::u16string GroupListEditor::nameToStore(const DataSet& data) const
{
    std::u16string name = rtrimNullStr(form_[GroupNameBox].text);
    return name.empty() ? getDefaultName(data, LtGroupLists, recordIndex_, ctx_.ansiCodePage) : name;
}

std::u16string GroupListEditor::keyField() const
{
    // No members gives an empty key. Otherwise the key is the stored name, so a nameless list with
    // members is keyed by its default name.
    return lists_.members().rows.empty() ? std::u16string{} : nameToStore(*ctx_.working);
}

void GroupListEditor::writeFields(DataSet& data, int recordIndex)
{
    GCallData& group = data.GroupLists.at(static_cast<std::size_t>(recordIndex));
    group.G_Name.assign(nameToStore(data));
    // The dialog is modal: the contacts shown are those of the code plug.
    int count = 0;
    // Each row is checked again against the data being written and the count is capped at
    // MaxMembers. The unused ContactID slots become -1 and G_Count is the number actually written.
    for (const ListRow& row : lists_.members().rows)
        if (isMemberContact(data, row.number - 1) && count < GCallData::MaxMembers)
            group.ContactID[static_cast<std::size_t>(count++)] = row.number - 1;
    std::fill(group.ContactID.begin() + count, group.ContactID.end(), -1);
    group.G_Count = static_cast<std::int16_t>(count);
}

void GroupListEditor::writeUnused(DataSet& data, int recordIndex)
{
    GCallData& group = data.GroupLists.at(static_cast<std::size_t>(recordIndex));
    // Only the name and count are cleared; the member IDs stay in the record.
    group.G_Name.assign(u"");
    group.G_Count = 0;
}

} // namespace qm
