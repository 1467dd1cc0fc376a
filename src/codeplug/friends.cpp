/*
 * Keeps the user's friend marks on received contacts in step with a friend table, and searches
 * those contacts for new friends. getFriendTable records the cleaned name, radio ID and call sign
 * of each marked record. setFriendFlags clears every mark, then restores marks by looking those
 * identities up in a hash set, so a record reread at another index gets its mark back.
 * findFriendCandidate walks the records in order, skips those already in a FriendList and tests
 * each with isFriendMatch, which compares name and call sign unit by unit in any case.
 */
#include "codeplug/friends.h"

#include "codeplug/fixed_text.h"

#include <algorithm>
#include <wctype.h>
#include <functional>
#include <locale.h>
#include <unordered_set>

namespace qm {
namespace {

constexpr std::int16_t PrivateCall = 0;

// Unlike isFriend this ignores MyFriend, so any private call in use may be marked or found.
bool isCandidate(const ContactData& c) { return c.Valid > 0 && c.Call_Type == PrivateCall; }

// Upper case of one UTF-16 unit by the Unicode tables of the C library; a
// surrogate stays as it is.
char16_t upper(char16_t c)
{
    if (c < 0x80)
        return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 0x20) : c;
    if (c >= 0xD800 && c <= 0xDFFF)
        return c;
    // The locale is created once, on first use, and kept. If it cannot be made, non-ASCII units
    // compare only as they stand.
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    if (!unicode)
        return c;
    const wint_t u = towupper_l(static_cast<wint_t>(c), unicode);
    // A mapping that falls outside the 16-bit range leaves the unit unchanged.
    return u <= 0xFFFF ? static_cast<char16_t>(u) : c;
}

bool equalInAnyCase(std::u16string_view a, std::u16string_view b)
{
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char16_t x, char16_t y) { return upper(x) == upper(y); });
}

// The search's number: every character a digit; a number beyond 32 bits
// matches no radio ID.
std::optional<std::int64_t> searchNumber(std::u16string_view text)
{
    if (text.empty())
        return std::nullopt;
    std::int64_t value = 0;
    for (char16_t c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        // The cap at 2^32 stops overflow on long digit runs; it lies above every int32 code, so
        // such a search matches nothing.
        value = std::min<std::int64_t>(value * 10 + (c - u'0'), std::int64_t{1} << 32);
    }
    return value;
}

// A friend's identity: name, radio ID and call sign.
struct Identity {
    // The views point into the table's strings or into record fields, so the set must not outlive
    // either of them.
    std::u16string_view name;
    std::int32_t code;
    std::u16string_view callSign;

    bool operator==(const Identity&) const = default;
};

struct IdentityHash {
    std::size_t operator()(const Identity& i) const
    {
        const std::hash<std::u16string_view> text;
        return text(i.name) ^ (std::hash<std::int32_t>{}(i.code) * 31) ^ (text(i.callSign) * 131);
    }
};

} // namespace

FriendRec friendOf(const DataSet& data, int index)
{
    const ContactData& c = data.RxContacts.at(static_cast<std::size_t>(index));
    return {index, c.Name.text(), c.Code, c.CallSign.text()};
}

int getFriendCount(const DataSet& fileImage)
{
    return static_cast<int>(std::count_if(fileImage.RxContacts.begin(), fileImage.RxContacts.end(), isFriend));
}

void getFriendTable(FriendTable& table, const DataSet& working)
{
    table.clear();
    for (int i = 0; i < RxContactCount; ++i)
        if (isFriend(working.RxContacts[static_cast<std::size_t>(i)]))
            table.push_back(friendOf(working, i));
}

void setFriendFlags(const FriendTable& table, DataSet& working)
{
    // Marks are cleared before the empty-table return, so an empty table unmarks every record.
    for (ContactData& c : working.RxContacts)
        c.MyFriend = 0;
    if (table.empty())
        return;
    // One look-up per record instead of a pass over the table.
    std::unordered_set<Identity, IdentityHash> friends;
    for (const FriendRec& f : table)
        friends.insert({f.name, f.code, f.callSign});
    for (ContactData& c : working.RxContacts) {
        if (!isCandidate(c))
            continue;
        // rtrimNullView on the raw field cleans the text the same way text() does in friendOf, so
        // a record's key equals the one the table stored for it. Every record sharing that
        // identity gets marked.
        const std::u16string_view name = rtrimNullView(c.Name.raw());
        const std::u16string_view callSign = rtrimNullView(c.CallSign.raw());
        if (friends.contains({name, c.Code, callSign}))
            c.MyFriend = 1;
    }
}

bool FriendSearch::usable() const { return !name.empty() || searchNumber(idText) || !callSign.empty(); }

bool isFriendMatch(const FriendSearch& search, std::int32_t code, std::u16string_view name,
                   std::u16string_view callSign)
{
    // Example: idText "12a" is not numeric and tests nothing; "0012" tests for code 12.
    if (const std::optional<std::int64_t> id = searchNumber(search.idText); id && *id != code)
        return false;
    if (!search.name.empty() && !equalInAnyCase(name, search.name))
        return false;
    return search.callSign.empty() || equalInAnyCase(callSign, search.callSign);
}

bool FriendList::isFriendListed(int recordIndex) const
{
    return recordIndex >= 0 && recordIndex < RxContactCount && listed_[static_cast<std::size_t>(recordIndex)];
}

bool FriendList::add(const FriendRec& entry)
{
    // Fullness is checked first, so an entry that is already listed still returns false when the
    // list is full.
    if (count() >= Capacity)
        return false;
    if (entry.listIndex < 0 || entry.listIndex >= RxContactCount || isFriendListed(entry.listIndex))
        return true;
    listed_[static_cast<std::size_t>(entry.listIndex)] = true;
    entries_.push_back(entry);
    return true;
}

void FriendList::removeAt(int row)
{
    if (row < 0 || row >= count())
        return;
    // The flag is cleared through the entry before the erase, because afterwards the row no longer
    // names that entry.
    listed_[static_cast<std::size_t>(entries_[static_cast<std::size_t>(row)].listIndex)] = false;
    entries_.erase(entries_.begin() + row);
}

std::optional<FriendRec> findFriendCandidate(const DataSet& working, const FriendSearch& search,
                                             const FriendList& listed)
{
    for (int i = 0; i < RxContactCount; ++i) {
        const ContactData& c = working.RxContacts[static_cast<std::size_t>(i)];
        if (!isCandidate(c) || listed.isFriendListed(i))
            continue;
        if (isFriendMatch(search, c.Code, rtrimNullView(c.Name.raw()), rtrimNullView(c.CallSign.raw())))
            return friendOf(working, i);
    }
    return std::nullopt;
}

} // namespace qm
