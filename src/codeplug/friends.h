#pragma once
// Friends: received contacts the user has marked (MyFriend). Only a
// private call in use can be one. The marks travel with the records; the
// friend table keeps the friends by name, radio ID and call sign, so the
// marks can be put back after the received contacts were read anew in
// another order. The friends dialog finds received contacts by radio ID,
// name or call sign and lists up to 1000 of them.

#include "codeplug/contact.h"
#include "codeplug/data_set.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

// A received contact counts as a friend when it is in use, a private call
// and marked.
inline bool isFriend(const ContactData& c) { return c.Valid > 0 && c.Call_Type == 0 && c.MyFriend > 0; }

// One friend, or a contact found by a search.
struct FriendRec {
    std::int32_t listIndex = 0;  // 0-based index in the received contacts
    std::u16string name;         // cleaned
    std::int32_t code = 0;       // the radio ID
    std::u16string callSign;     // cleaned

    bool operator==(const FriendRec&) const = default;
};

// The friends of the received contacts in record order, as the last
// rebuild found them.
using FriendTable = std::vector<FriendRec>;

// The received contact at index as a friend entry.
FriendRec friendOf(const DataSet& data, int index);

// The friends among the received contacts of the data file's side.
int getFriendCount(const DataSet& fileImage);
// Rebuilds the table from the received contacts.
void getFriendTable(FriendTable& table, const DataSet& working);
// Clears every mark, then marks each private call in use that equals a
// table entry in name, radio ID and call sign, wherever it now stands.
void setFriendFlags(const FriendTable& table, DataSet& working);

// The texts of a search; an empty or non-numeric criterion is no test.
struct FriendSearch {
    std::u16string idText;  // only digits count as a number
    std::u16string name;
    std::u16string callSign;

    // Whether any criterion tests something.
    bool usable() const;
};

// Whether a contact passes every test of the search: the radio ID equal to
// the number; name and call sign equal, whole and in any case.
bool isFriendMatch(const FriendSearch& search, std::int32_t code, std::u16string_view name,
                   std::u16string_view callSign);

// The friends dialog's list: at most 1000 entries in the order they were
// added; a received contact stands in it at most once.
class FriendList {
public:
    static constexpr int Capacity = 1000;

    const std::vector<FriendRec>& entries() const { return entries_; }
    int count() const { return static_cast<int>(entries_.size()); }
    // Whether the received contact at index is listed.
    bool isFriendListed(int recordIndex) const;
    // Appends the entry; false, with nothing added, when the list is full.
    // An entry naming a contact listed already, or no received contact,
    // is passed over as added.
    bool add(const FriendRec& entry);
    void removeAt(int row);

private:
    std::vector<FriendRec> entries_;
    std::vector<bool> listed_ = std::vector<bool>(RxContactCount, false);
};

// The first private call in use, in record order, that matches the search
// and is not listed; none when there is none.
std::optional<FriendRec> findFriendCandidate(const DataSet& working, const FriendSearch& search,
                                             const FriendList& listed);

} // namespace qm
