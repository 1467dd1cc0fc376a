#pragma once
// The scan list dialog's model: one scan list of the 250, edited in a copy
// of the record and a copy of its scan settings. Its members move between
// the two lists as in the zone dialog, 50 at most; a member moved out goes
// to the end of the available list. The two priority channel lists offer
// the members and follow them; the revert channel list offers what the
// priority selection allows, and the revert choice goes into the settings
// copy as soon as it changes. The four times are lists of whole tenths of a
// second. A blank name counts as empty: an empty name or an empty member
// list takes the list out of use; while the name box is empty the settings
// are disabled.

#include "codeplug/scan_list.h"
#include "editors/channels/member_list_model.h"
#include "program/record_dialog.h"

#include <vector>

namespace qm {

struct ProgramContext;
class LangTexts;
class UserInterface;

// The eight lists of the settings, in their order.
enum ScanSetting : int {
    PrioritySelection,
    PriorityChannel1,
    PriorityChannel2,
    RevertChannel,
    LookBackTimeA,
    LookBackTimeB,
    DropoutDelayTime,
    DwellTime,
    ScanSettingCount,
};

enum ScanListControl : int {
    ScanNameLabel = FirstOwnControl,
    ScanNameBox,
    ScanFrame,
    ScanMembersBase,
    ScanFirstSettingLabel = ScanMembersBase + MemberControlCount,
    ScanFirstSetting = ScanFirstSettingLabel + ScanSettingCount,
    ScanListControlCount = ScanFirstSetting + ScanSettingCount,
};

// The revert choices that a priority selection (0..3) offers, in their order.
std::vector<int> revertChoicesOffered(int prioritySelection);

class ScanListEditor final : public RecordModel {
public:
    ScanListEditor(ProgramContext& ctx, const LangTexts& texts, UserInterface& ui);

    std::u16string keyField() const override;
    int nameBox() const override { return ScanNameBox; }
    void writeFields(DataSet& data, int recordIndex) override;

    void choose(int control, int index) override;
    void editText(int control, std::u16string_view text) override;
    void press(int control) override;

    MemberListModel& lists() { return lists_; }
    const MemberListModel& lists() const { return lists_; }
    // The settings copy.
    const ScanSet& settings() const { return set_; }

protected:
    void show(const DataSet& data, const RecordPosition& position) override;
    void boxEntered(int control) override;
    void beforeStore(StoreMove move) override;

private:
    void showScanSet();
    void initRevertList();
    void prioritySelected();
    void fillPriorityLists();
    void refreshPriorityLists();

    ProgramContext& ctx_;
    const LangTexts& texts_;
    UserInterface& ui_;
    MemberListModel lists_;
    ScanData copy_{};
    ScanSet set_{};
    int recordIndex_ = 0;
    std::vector<std::u16string> revertTexts_;  // every revert choice, by value
    std::vector<int> revertOffered_;           // the values the revert list offers
    std::vector<ComboPair> priorityRows_;      // the rows of both priority channel lists
};

} // namespace qm
