#pragma once
// The receive group list dialog's model: one of the 250 lists (list type
// 15), its name and its members, up to 64 group-call contacts in stored
// order. The members and the contacts still available stand in two lists
// (editors/channels/member_list_model.h) with In and Out between them;
// nothing reaches the code plug before the store step.
//
// Members are the contacts' record indexes, so two group-call contacts
// with one radio ID are two rows: the dialog says so once per opening and
// stays open. Only in-use group-call contacts with a name are shown; a
// stored member naming anything else (an emptied contact, a count above
// 64, an index outside the contact list) drops out at the next store. An
// empty member list takes the list out of use and clears its name and
// count; a nameless list with members takes the list's default name.

#include "editors/channels/member_list_model.h"
#include "program/record_dialog.h"

#include <string>

namespace qm {

struct ProgramContext;
class LangTexts;
class UserInterface;

enum GroupListControl : int {
    GroupNameLabel = FirstOwnControl,
    GroupNameBox,
    GroupMembersBase,
    GroupListControlCount = GroupMembersBase + MemberControlCount,
};

inline constexpr int GroupNameBytes = 16;

// The fixed beginning of the message about two group-call contacts with
// one radio ID.
inline constexpr std::u16string_view SameContactIdText = u"Show Contact List Error";

class GroupListEditor final : public RecordModel {
public:
    GroupListEditor(ProgramContext& ctx, const LangTexts& texts, UserInterface& ui);

    // The name the list is stored under: the name, or the default name when
    // none is typed; empty when there are no members.
    std::u16string keyField() const override;
    int nameBox() const override { return GroupNameBox; }
    void writeFields(DataSet& data, int recordIndex) override;
    void writeUnused(DataSet& data, int recordIndex) override;

    void editText(int control, std::u16string_view text) override;
    void press(int control) override;

    // The two lists; their views report selections here.
    MemberListModel& lists() { return lists_; }
    const MemberListModel& lists() const { return lists_; }

protected:
    void show(const DataSet& data, const RecordPosition& position) override;

private:
    std::u16string nameToStore(const DataSet& data) const;
    // Once per opening: the first two group-call contacts in use that share
    // a radio ID.
    void reportSameIds(const DataSet& data);

    ProgramContext& ctx_;
    const LangTexts& texts_;
    UserInterface& ui_;
    MemberListModel lists_;
    int recordIndex_ = 0;
    bool sameIdsReported_ = false;
};

} // namespace qm
