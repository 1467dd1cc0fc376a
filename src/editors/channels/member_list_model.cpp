/*
 * Keeps the available and member rows of a member editor, carries out its In, Out and order
 * buttons, defines those buttons in a form, and turns a shown member list back into a stored count
 * and indexes. The views report their selections through selectAvailable and selectMember. Each
 * button then acts on the selected rows and the current row. Every change raises revision, which
 * lets pressMemberControl tell whether In or Out moved a row. load has to run for each record
 * shown, because it resets the selections and the sorted flag.
 */
#include "editors/channels/member_list_model.h"

#include "codeplug/text_cleanup.h"
#include "common/lang_texts.h"
#include "common/user_interface.h"
#include "program/record_form.h"

#include <algorithm>
#include <utility>

namespace qm {
namespace {

// The place text of the member list, which Up and Down renumber.
constexpr int PlaceColumn = 3;

// A row going back to the available list gets its selected and marked flags cleared, so it does
// not appear chosen there.
ListRow unselected(ListRow row)
{
    row.selected = false;
    row.marked = false;
    return row;
}

// A valid row index lies inside the view, so -1 and any index past the end are rejected.
bool isRow(const ListViewRows& view, int row) { return row >= 0 && row < view.count(); }

} // namespace

// Selections and current rows start empty, and the sorted flag is reset from the rules, so a hand
// sort made on the previous record's available list does not carry over.
void MemberListModel::load(std::vector<ListRow> available, std::vector<ListRow> members)
{
    available_ = {std::move(available), -1};
    members_ = {std::move(members), -1};
    for (ListRow& row : available_.rows)
        row.selected = false;
    for (ListRow& row : members_.rows)
        row.selected = false;
    keepsSorted_ = rules_.availableKeepsSorted;
    ++revision_;
}

// Indexes outside the list are skipped rather than refused, and a current row outside it becomes
// -1.
void MemberListModel::selectAvailable(std::span<const int> rows, int current)
{
    for (ListRow& row : available_.rows)
        row.selected = false;
    for (int r : rows)
        if (isRow(available_, r))
            available_.rows[static_cast<std::size_t>(r)].selected = true;
    available_.current = isRow(available_, current) ? current : -1;
    ++revision_;
}

// At most one member is selected: the given row, or none when that row is outside the list.
void MemberListModel::selectMember(int row)
{
    for (ListRow& r : members_.rows)
        r.selected = false;
    members_.current = isRow(members_, row) ? row : -1;
    if (members_.current >= 0)
        members_.rows[static_cast<std::size_t>(row)].selected = true;
    ++revision_;
}

std::optional<LangKey> MemberListModel::moveIn()
{
    const bool anySelected =
        std::any_of(available_.rows.begin(), available_.rows.end(), [](const ListRow& r) { return r.selected; });
    if (!anySelected)
        return NothingChosenText;
    // A full member list gives no message and leaves revision unchanged, so pressMemberControl
    // reports no move.
    if (members_.count() >= rules_.capacity)
        return std::nullopt;
    listViewMoveItems(available_, members_, 1, rules_.capacity);
    ++revision_;
    return std::nullopt;
}

std::optional<LangKey> MemberListModel::moveOut()
{
    if (!isRow(members_, members_.current))
        return NoMemberChosenText;
    // The row is copied before listViewDelSel removes it from the members.
    ListRow row = unselected(members_.rows[static_cast<std::size_t>(members_.current)]);
    listViewDelSel(members_);
    auto place = available_.rows.end();
    // With the sorted flag set, the row goes after every available row whose number is not above
    // its own; number 7 into 3, 7, 9 lands between the existing 7 and the 9. Without the flag it
    // is appended at the end.
    if (keepsSorted_)
        place = std::upper_bound(available_.rows.begin(), available_.rows.end(), row.number,
                                 [](std::int32_t n, const ListRow& r) { return n < r.number; });
    const int at = static_cast<int>(place - available_.rows.begin());
    available_.rows.insert(place, std::move(row));
    // When the insertion falls at or before the current available row, the current index shifts,
    // so it keeps pointing at the same record.
    if (available_.current >= at)
        ++available_.current;
    ++revision_;
    return std::nullopt;
}

std::optional<LangKey> MemberListModel::order(MemberOrder button)
{
    switch (button) {
    case MemberOrder::MembersByNumber: sortListView(members_, 2); break;
    case MemberOrder::MembersByName: sortListView(members_, 1); break;
    case MemberOrder::MemberUp:
    case MemberOrder::MemberDown: {
        if (!isRow(members_, members_.current))
            return NothingChosenText;
        // The move helpers take a 1-based position, and PlaceColumn is the place text they
        // renumber.
        const int position = members_.current + 1;
        if (button == MemberOrder::MemberUp)
            listViewMoveUp(members_, PlaceColumn, position);
        else
            listViewMoveDown(members_, PlaceColumn, position);
        break;
    }
    case MemberOrder::AvailableByNumber:
    case MemberOrder::AvailableByName:
        // The number buttons sort on column 2 and the name buttons on column 1, as the member
        // sorts do. A hand sort of the available list ends the sorted flag, so rows moved out
        // later are appended.
        sortListView(available_, button == MemberOrder::AvailableByNumber ? 2 : 1);
        keepsSorted_ = false;
        break;
    }
    // Revision rises after every order button, even a sort that leaves the order as it was.
    ++revision_;
    return std::nullopt;
}

} // namespace qm

namespace qm {
namespace {

// The captions of In, Out, the "Order By" labels and the order buttons.
constexpr LangKey InCaption = langKey(90015);
constexpr LangKey OutCaption = langKey(90016);
constexpr LangKey OrderByCaption = langKey(90010);
// Entries 4 and 5, the available list's sort buttons, reuse the captions of entries 0 and 1.
constexpr LangKey OrderCaptions[MemberOrderCount] = {langKey(90011), langKey(90012), langKey(90013),
                                                     langKey(90014), langKey(90011), langKey(90012)};

} // namespace

// Each control is defined at base plus its MemberControl value, and its caption is looked up from
// texts once, here.
void defineMemberControls(RecordForm& form, int base, const LangTexts& texts, LangKey availableTitle,
                          LangKey membersTitle)
{
    form.define(base + AvailableList, ControlKind::Panel);
    form.define(base + MemberList, ControlKind::Panel);
    const std::pair<int, LangKey> labels[] = {{AvailableTitle, availableTitle},
                                              {MembersTitle, membersTitle},
                                              {MembersOrderLabel, OrderByCaption},
                                              {AvailableOrderLabel, OrderByCaption}};
    for (const auto& [control, key] : labels) {
        form.define(base + control, ControlKind::Label);
        form.setText(base + control, texts.text(key));
    }
    const std::pair<int, LangKey> moves[] = {{InButton, InCaption}, {OutButton, OutCaption}};
    for (const auto& [control, key] : moves) {
        form.define(base + control, ControlKind::Button);
        form.setText(base + control, texts.text(key));
    }
    for (int k = 0; k < MemberOrderCount; ++k) {
        form.define(base + FirstOrderButton + k, ControlKind::Button);
        form.setText(base + FirstOrderButton + k, texts.text(OrderCaptions[k]));
    }
}

bool pressMemberControl(MemberListModel& lists, int control, const LangTexts& texts, UserInterface& ui)
{
    std::optional<LangKey> message;
    bool moved = false;
    // Only In and Out are judged by revision, so the order buttons return false even when Up or
    // Down reorders the members.
    if (control == InButton || control == OutButton) {
        const std::uint32_t before = lists.revision();
        message = control == InButton ? lists.moveIn() : lists.moveOut();
        moved = lists.revision() != before;
    } else if (control >= FirstOrderButton && control < MemberControlCount) {
        message = lists.order(static_cast<MemberOrder>(control - FirstOrderButton));
    }
    if (message)
        ui.message(texts.text(*message));
    return moved;
}

void storeMembers(const ListViewRows& members, std::int16_t& count, std::span<std::int16_t> indexes)
{
    // Members beyond the span are dropped. For example, member numbers 5, 2, 9 stored into four
    // entries give count 3 and indexes 4, 1, 8, -1.
    const std::size_t n = std::min(members.rows.size(), indexes.size());
    count = static_cast<std::int16_t>(n);
    for (std::size_t k = 0; k < indexes.size(); ++k)
        indexes[k] = static_cast<std::int16_t>(k < n ? members.rows[k].number - 1 : -1);
}

std::u16string limitNameBytes(std::u16string_view text, int maxBytes, int codePage)
{
    // The byte test runs on the trimmed text, but a text within the limit is returned untrimmed,
    // as typed.
    const std::u16string trimmed = trimNullStr(text);
    if (isOverByteLen(trimmed, maxBytes, codePage))
        return cutByteLen(trimmed, maxBytes, codePage);
    return std::u16string(text);
}

} // namespace qm
