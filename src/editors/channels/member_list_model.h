#pragma once
// The two lists of a member editor (zones, scan lists, roaming zones): the
// records available and the list's members, and the buttons between and
// under them. In moves the selected available rows, in their order, to the
// end of the members while there is room; Out moves the selected member
// back; the order buttons sort either list once or move the selected member
// up or down. The Qt views show these rows and report their selections
// here; nothing is written to the code plug until the dialog stores.

#include "codeplug/choice_lists.h"
#include "common/language_keys.h"

#include <cstdint>
#include <optional>
#include <span>

namespace qm {

inline constexpr LangKey NothingChosenText = langKey(99002);
inline constexpr LangKey NoMemberChosenText = langKey(99003);

// The order buttons, in their numbering.
enum class MemberOrder {
    MembersByNumber,
    MembersByName,
    MemberUp,
    MemberDown,
    AvailableByNumber,
    AvailableByName,
};
inline constexpr int MemberOrderCount = 6;

struct MemberListRules {
    int capacity = 0;
    // The available list keeps itself in number order, so a member moved
    // out goes back to its place, until order button 4 or 5 sorts it.
    bool availableKeepsSorted = false;
};

class MemberListModel {
public:
    explicit MemberListModel(MemberListRules rules) : rules_(rules) {}

    // The rows of a record shown; nothing is selected.
    void load(std::vector<ListRow> available, std::vector<ListRow> members);

    const ListViewRows& available() const { return available_; }
    const ListViewRows& members() const { return members_; }
    int capacity() const { return rules_.capacity; }
    // Raised whenever rows move or selections change here.
    std::uint32_t revision() const { return revision_; }

    // The views' selections: the selected rows (0-based) and the current row
    // (-1 none). The member list selects one row at a time.
    void selectAvailable(std::span<const int> rows, int current);
    void selectMember(int row);

    // The buttons; the message to show when nothing is selected.
    std::optional<LangKey> moveIn();
    std::optional<LangKey> moveOut();
    std::optional<LangKey> order(MemberOrder button);

private:
    MemberListRules rules_;
    bool keepsSorted_ = false;
    ListViewRows available_;
    ListViewRows members_;
    std::uint32_t revision_ = 0;
};

} // namespace qm

namespace qm {

class LangTexts;
class RecordForm;
class UserInterface;

// The controls of the two lists in a dialog's form, from a base number on:
// the two lists (their views show this model's rows; the form keeps only
// whether they are enabled and shown), their titles, In and Out, the two
// "Order By" labels and the six order buttons.
enum MemberControl : int {
    AvailableList,
    MemberList,
    AvailableTitle,
    MembersTitle,
    InButton,
    OutButton,
    MembersOrderLabel,
    AvailableOrderLabel,
    FirstOrderButton,
    MemberControlCount = FirstOrderButton + MemberOrderCount,
};

// Defines those controls from base on and gives them their texts.
void defineMemberControls(RecordForm& form, int base, const LangTexts& texts, LangKey availableTitle,
                          LangKey membersTitle);
// A press of one of them (control counted from base): runs it and shows its
// message. True when the members changed (In or Out moved a row).
bool pressMemberControl(MemberListModel& lists, int control, const LangTexts& texts, UserInterface& ui);

// The members shown, in their order, as a stored member list: count and
// 0-based indexes, the entries after them -1.
void storeMembers(const ListViewRows& members, std::int16_t& count, std::span<std::int16_t> indexes);

// The byte rule of the name boxes: a text whose trimmed form takes more than
// maxBytes bytes in the code page becomes that trimmed form cut to maxBytes;
// a text within the limit stays as typed.
std::u16string limitNameBytes(std::u16string_view text, int maxBytes, int codePage);

} // namespace qm
