#pragma once
// The roaming zone dialog's model: one of the 64 roaming zones, its name
// and its member roaming channels in order (member_list_model.h's two
// lists, 64 members at most; a member moved out goes to the end of the
// available list). Showing a zone in use removes its repeated and empty
// member entries from the stored record at once; a member naming a roaming
// channel not in use, or none, is not shown and drops out at the next
// store. An empty name or an empty member list takes the zone out of use; a
// name of blanks only keeps it.

#include "editors/channels/member_list_model.h"
#include "program/record_dialog.h"

namespace qm {

struct ProgramContext;
class LangTexts;
class UserInterface;

enum RoamZoneControl : int {
    RoamZoneNameLabel = FirstOwnControl,
    RoamZoneNameBox,
    RoamZoneMembersBase,
    RoamZoneControlCount = RoamZoneMembersBase + MemberControlCount,
};

class RoamZoneEditor final : public RecordModel {
public:
    RoamZoneEditor(ProgramContext& ctx, const LangTexts& texts, UserInterface& ui);

    std::u16string keyField() const override;
    int nameBox() const override { return RoamZoneNameBox; }
    bool blankKeyKeepsRecord() const override { return true; }
    void writeFields(DataSet& data, int recordIndex) override;
    void editText(int control, std::u16string_view text) override;
    void press(int control) override;

    MemberListModel& lists() { return lists_; }
    const MemberListModel& lists() const { return lists_; }

protected:
    void show(const DataSet& data, const RecordPosition& position) override;
    void boxEntered(int control) override;

private:
    ProgramContext& ctx_;
    const LangTexts& texts_;
    UserInterface& ui_;
    MemberListModel lists_;
    int recordIndex_ = 0;
};

} // namespace qm
