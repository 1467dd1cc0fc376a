#pragma once
// The zone dialog's model: one zone of the 250, its name, hide flag, member
// channels in order (members.h's two lists, 250 members at most) and its A
// and B channels, which follow the members: a channel that stays a member
// stays chosen, one that left is replaced, and A and B differ whenever two
// different members allow it.
//
// Showing a zone in use removes its repeated and empty member entries from
// the stored record at once. Only channels 1..4000 in use are offered and
// shown; a member naming anything else drops out at the next store. A
// zone not in use shows the next default name, no members and the hide box
// clear. A name of blanks only keeps the zone in use; an empty name or an
// empty member list takes it out of use.

#include "editors/channels/member_list_model.h"
#include "program/record_dialog.h"

#include <vector>

namespace qm {

struct ProgramContext;
class LangTexts;
class UserInterface;

enum ZoneControl : int {
    ZoneNameLabel = FirstOwnControl,
    ZoneNameBox,
    ZoneHideCheck,
    ZoneALabel,
    ZoneAChoice,
    ZoneBLabel,
    ZoneBChoice,
    ZoneMembersBase,
    ZoneControlCount = ZoneMembersBase + MemberControlCount,
};

class ZoneEditor final : public RecordModel {
public:
    ZoneEditor(ProgramContext& ctx, const LangTexts& texts, UserInterface& ui);

    std::u16string keyField() const override;
    int nameBox() const override { return ZoneNameBox; }
    bool blankKeyKeepsRecord() const override { return true; }
    void writeFields(DataSet& data, int recordIndex) override;

    void choose(int control, int index) override;
    void editText(int control, std::u16string_view text) override;
    void press(int control) override;

    // The two lists; their views report selections here.
    MemberListModel& lists() { return lists_; }
    const MemberListModel& lists() const { return lists_; }
    // The rows of the A and B lists with their channel numbers.
    const std::vector<ComboPair>& aRows() const { return aRows_; }
    const std::vector<ComboPair>& bRows() const { return bRows_; }

protected:
    void show(const DataSet& data, const RecordPosition& position) override;
    void boxEntered(int control) override;

private:
    void showSides(std::vector<ComboPair> aRows, int a, std::vector<ComboPair> bRows, int b);
    // A and B after the members changed.
    void refreshSides();

    ProgramContext& ctx_;
    const LangTexts& texts_;
    UserInterface& ui_;
    MemberListModel lists_;
    std::vector<ComboPair> aRows_;
    std::vector<ComboPair> bRows_;
    int recordIndex_ = 0;
};

} // namespace qm
