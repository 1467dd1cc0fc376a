#pragma once
// The friends dialog's model: the friend list the dialog opens with (the
// friends of the received contacts, rebuilt into the program's friend
// table), the search for received contacts to add, and OK, which marks the
// listed contacts as the friends. Nothing reaches the received contacts
// before OK.
//
// More than 1000 friends: the first 1000 are listed, the user is told once,
// and OK keeps the marks of those not listed. A search that finds nothing
// disables Add, so it never adds an earlier result.

#include "codeplug/friends.h"
#include "common/language_keys.h"

#include <optional>
#include <string>
#include <vector>

namespace qm {

struct ProgramContext;
class LangTexts;
class UserInterface;

// The dialog's fixed captions.
inline constexpr std::u16string_view FriendSearchLabels[] = {u"DMR ID", u"Name", u"Call Sign"};
inline constexpr std::u16string_view FriendAddCaption = u"&Add";
inline constexpr std::u16string_view FriendDeleteCaption = u"&Del";

class FriendsModel {
public:
    FriendsModel(ProgramContext& ctx, const LangTexts& texts, UserInterface& ui);

    // Opening: the friend table rebuilt and listed.
    void open();

    const FriendList& list() const { return list_; }
    // The found contact as the result box shows it; empty when none.
    const std::u16string& result() const { return result_; }
    bool addEnabled() const { return addEnabled_; }

    // Search: the first received contact that matches and is not listed.
    void search(const FriendSearch& texts);
    // Add: the found contact to the list.
    void add();
    // Del: removes the row (-1: none selected); the row to select then, -1
    // for none.
    int remove(int row);
    // OK: the listed contacts, and the friends that did not fit the list,
    // are the friends.
    void commit();

private:
    void tell(LangKey key);

    ProgramContext& ctx_;
    const LangTexts& texts_;
    UserInterface& ui_;
    FriendList list_;
    std::vector<int> unlisted_;  // friends beyond the list's room
    std::optional<FriendRec> found_;
    std::u16string result_;
    bool addEnabled_ = false;
};

} // namespace qm
