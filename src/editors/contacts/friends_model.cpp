/*
 * Runs the friends dialog over the program's working data. open rebuilds the friend table from the
 * working code plug, fills the list and keeps the record index of each friend that does not fit.
 * search finds a candidate that add then moves into the list, and remove edits the list. commit
 * writes the friend marks onto the received contacts. add acts only on the latest successful
 * search, because search resets the found candidate, the result text and the Add state together.
 */
#include "editors/contacts/friends_model.h"

#include "common/lang_texts.h"
#include "common/user_interface.h"
#include "platform/number_text.h"
#include "program/program_context.h"

namespace qm {
namespace {

constexpr LangKey FullText = langKey(99129);

} // namespace

FriendsModel::FriendsModel(ProgramContext& ctx, const LangTexts& texts, UserInterface& ui)
    : ctx_(ctx), texts_(texts), ui_(ui)
{
}

void FriendsModel::tell(LangKey key) { ui_.message(texts_.text(key)); }

void FriendsModel::open()
{
    // The friend table is refilled from the working code plug, and list_ and unlisted_ start
    // empty, so nothing from an earlier opening carries over.
    getFriendTable(ctx_.friends, *ctx_.working);
    list_ = {};
    unlisted_.clear();
    // A friend the list refuses is kept by its record index so that commit can keep its mark; the
    // user is told once after the loop, not once per friend.
    for (const FriendRec& entry : ctx_.friends)
        if (!list_.add(entry))
            unlisted_.push_back(entry.listIndex);
    if (!unlisted_.empty())
        tell(FullText);
    found_.reset();
    result_.clear();
    addEnabled_ = false;
}

void FriendsModel::search(const FriendSearch& texts)
{
    result_.clear();
    if (!texts.usable()) {
        tell(langKey(99126));
        return;
    }
    found_ = findFriendCandidate(*ctx_.working, texts, list_);
    addEnabled_ = found_.has_value();
    if (!found_) {
        tell(langKey(99127));
        return;
    }
    const std::pair<LangKey, std::u16string> lines[] = {
        {langKey(10500), decimalText(found_->listIndex + 1)},
        {langKey(10501), decimalText(found_->code)},
        {langKey(10503), found_->name},
        {langKey(10506), found_->callSign},
    };
    for (const auto& [key, value] : lines)
        result_ += (result_.empty() ? u"" : u"\r\n") + texts_.text(key) + u":" + value;
}

void FriendsModel::add()
{
    if (!found_ || !addEnabled_)
        return;
    if (!list_.add(*found_)) {
        tell(FullText);
        return;
    }
    result_.clear();
    addEnabled_ = false;
}

int FriendsModel::remove(int row)
{
    if (row < 0 || row >= list_.count()) {
        tell(langKey(99026));
        return -1;
    }
    list_.removeAt(row);
    if (list_.count() == 0)
        return -1;
    // The selection stays on the same row number, which now holds the next entry, or goes back to
    // row 0 when the last row was removed. For example, removing row 4 of 5 leaves 4 rows and
    // selects 0, while removing row 2 selects 2.
    return row < list_.count() ? row : 0;
}

void FriendsModel::commit()
{
    // Every mark is cleared first, then set again for each listed friend and each unlisted friend,
    // so a contact removed from the list loses its mark only here.
    auto& contacts = ctx_.working->RxContacts;
    for (ContactData& c : contacts)
        c.MyFriend = 0;
    for (const FriendRec& entry : list_.entries())
        contacts[static_cast<std::size_t>(entry.listIndex)].MyFriend = 1;
    for (int index : unlisted_)
        contacts[static_cast<std::size_t>(index)].MyFriend = 1;
}

} // namespace qm
