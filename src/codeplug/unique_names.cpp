#include "codeplug/unique_names.h"

#include "codeplug/list_names.h"
#include "platform/code_page.h"
#include "platform/number_text.h"

#include <algorithm>
#include <optional>

namespace qm {
namespace {

// The default name of a list: its base text made unique within maxBytes.
struct DefaultName {
    std::u16string_view base;
    int maxBytes;
};
struct DefaultNameRule {
    int listType;
    DefaultName name;
};
constexpr DefaultNameRule DefaultNames[] = {
    {LtChannels, {u"Channel 1", 16}},
    {LtRadioIds, {u"Radio 1", 26}},
    {LtZones, {u"Zone 1", 16}},
    {LtScanLists, {u"Scan List 1", 16}},
    {LtContacts, {u"Contact 1", 16}},
    {LtRxContacts, {u"Contact 1", 16}},
    {LtRoamZones, {u"Roam Zone 1", 16}},
    {LtGroupLists, {u"Group List 1", 16}},  // 16 bytes although the field holds 35 characters
    {LtRoamChannels, {u"Roam Channel 1", 16}},
};

// Empty base for a list type without a default name.
DefaultName defaultNameOf(int listType)
{
    for (const auto& rule : DefaultNames)
        if (rule.listType == listType)
            return rule.name;
    return {};
}

// The address book has names but no name test.
bool hasNameTest(int listType) { return listType != LtAddressBook; }

// True when the field, cleaned, is the text; most fields differ from it
// within its first characters.
template <std::size_t N>
bool isCleaned(const FixedText<N>& field, std::u16string_view text)
{
    const std::size_t compared = std::min(text.size(), N);
    return std::equal(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(compared), field.units.begin()) &&
           rtrimNullView(field.raw()) == text;
}

// The attempts of the numbering rule for one taken name, and which of them
// the names of a list take, found in one pass over the list.
//
// Attempt n writes n over the last w characters of the name, w the digits
// of n, after dropping one leading character for each earlier attempt that
// was over the byte limit. Each attempt takes no more bytes than the one
// before, so the drops come first: after `drops_` attempts none follows,
// and attempt n is name[drops : length - w] + n, or n alone once nothing of
// the name is left before the digits.
class NumberedNames {
public:
    NumberedNames(std::u16string start, int maxBytes, int codePage, std::size_t names)
        : name_(std::move(start))
    {
        if (name_.empty() || !isDigit(name_.back()))
            name_ += u'1';
        // Once nothing of the name is left before the digits, every attempt
        // is the number alone, whatever is dropped.
        std::u16string previous = name_;
        for (std::int64_t n = 1; static_cast<std::int64_t>(codepage::byteLength(previous, codePage)) > maxBytes; ++n) {
            drops_ = n;
            previous = attempt(n);
            early_.push_back(previous);
            if (previous.size() == formatDigits(n, 1).size())
                break;
        }
        // The first free attempt comes no later than one past the attempts
        // taken, and a name takes at most one per number width besides the
        // early ones.
        taken_.resize(names * (MaxWidth + early_.size() + 1) + 2);
    }

    // A name field of the list that another record carries. Most names
    // are told apart from every attempt by a look at two characters.
    template <std::size_t N>
    void pass(const FixedText<N>& field)
    {
        const std::size_t length = name_.size() - static_cast<std::size_t>(drops_);
        const auto& units = field.units;
        const bool endsThere = length >= 1 && length <= N && isDigit(units[length - 1]) &&
                               (length == N || units[length] == u'\0' || units[length] == u' ');
        if (endsThere || isDigit(units[0]) || !early_.empty())
            pass(rtrimNullView(field.raw()));
    }

    // A name of the list that another record carries.
    void pass(std::u16string_view other)
    {
        if (other.empty() || !isDigit(other.back()))
            return;
        for (std::size_t k = 0; k < early_.size(); ++k)
            if (other == early_[k])
                take(static_cast<std::int64_t>(k) + 1);
        // Past the drops an attempt is the remaining name's start and n, as
        // long as the name, or n alone.
        const std::size_t length = name_.size() - static_cast<std::size_t>(drops_);
        if (other.size() < length || (other.size() > length && !isDigit(other.front())))
            return;
        std::size_t digits = 0;
        while (digits < other.size() && isDigit(other[other.size() - 1 - digits]))
            ++digits;
        std::size_t common = 0;
        if (other.size() == length)
            while (common < length && other[common] == name_[static_cast<std::size_t>(drops_) + common])
                ++common;
        for (std::size_t w = 1; w <= std::min<std::size_t>(digits, MaxWidth); ++w) {
            const std::size_t at = other.size() - w;
            const bool fits = other.size() == length ? at <= common : w == other.size();
            if (!fits || other[at] == u'0')
                continue;
            std::int64_t n = 0;
            for (std::size_t k = at; k < other.size(); ++k)
                n = n * 10 + (other[k] - u'0');
            if (n > drops_)
                take(n);
        }
    }

    std::u16string firstFree() const
    {
        std::int64_t n = 1;
        while (static_cast<std::size_t>(n) < taken_.size() && taken_[static_cast<std::size_t>(n)])
            ++n;
        return attempt(n);
    }

private:
    static constexpr std::size_t MaxWidth = 9;  // the widest number the list can push the rule to

    std::u16string attempt(std::int64_t n) const
    {
        std::u16string number = formatDigits(n, 1);
        const std::int64_t drops = std::min(n, drops_);
        const std::int64_t keep = static_cast<std::int64_t>(name_.size()) - drops - static_cast<std::int64_t>(number.size());
        if (keep <= 0)
            return number;
        return name_.substr(static_cast<std::size_t>(drops), static_cast<std::size_t>(keep)) + number;
    }

    void take(std::int64_t n)
    {
        if (static_cast<std::size_t>(n) < taken_.size())
            taken_[static_cast<std::size_t>(n)] = true;
    }

    std::u16string name_;     // the taken name, ending in a digit
    std::int64_t drops_ = 0;  // attempts that drop a leading character
    std::vector<std::u16string> early_;  // attempts 1..drops_
    std::vector<bool> taken_;
};

} // namespace

bool isNameFree(const DataSet& data, int listType, std::u16string_view name, int index)
{
    return !hasNameTest(listType) || !isNameTaken(data, listType, name, index);
}

std::u16string getUniqueName(const DataSet& data, int listType, int index, std::u16string_view name,
                             int maxBytes, int codePage)
{
    std::u16string start = rtrimNullStr(name);
    if (!hasNameTest(listType))
        return start;
    std::optional<NumberedNames> numbering;
    bool taken = false;
    withListNames(data, listType, [&](const auto& records, auto field) {
        numbering.emplace(start, maxBytes, codePage, records.size());
        for (std::size_t i = 0; i < records.size(); ++i) {
            if (static_cast<int>(i) == index || !inUse(records[i].Valid))
                continue;
            const auto& other = records[i].*field;
            taken = taken || isCleaned(other, start);
            numbering->pass(other);
        }
    });
    return taken ? numbering->firstFree() : start;
}

void makeNameUnique(const DataSet& data, int listType, std::u16string& name, int index, int maxBytes,
                    int codePage)
{
    name = getUniqueName(data, listType, index, name, maxBytes, codePage);
}

std::u16string getDefaultName(const DataSet& data, int listType, int index, int codePage)
{
    return NameIndex(data, listType).defaultName(index, codePage);
}

NameIndex::NameIndex(const DataSet& data, int listType) : listType_(listType)
{
    if (!hasNameTest(listType))
        return;
    tested_ = withListNames(data, listType, [&](const auto& records, auto field) {
        names_.resize(records.size());
        inUse_.resize(records.size());
        for (std::size_t i = 0; i < records.size(); ++i) {
            if (records[i].Valid > 0) {
                names_[i] = rtrimNullStr((records[i].*field).raw());
                inUse_[i] = true;
                ++counts_[names_[i]];
            }
        }
    });
}

bool NameIndex::isFree(std::u16string_view name, int index) const
{
    if (!tested_)
        return true;
    std::u16string wanted = rtrimNullStr(name);
    auto it = counts_.find(wanted);
    if (it == counts_.end())
        return true;
    bool own = index >= 0 && static_cast<std::size_t>(index) < names_.size() && inUse_[index] &&
               names_[index] == wanted;
    return it->second - (own ? 1 : 0) == 0;
}

void NameIndex::nextAttempt(Numbering& s, int maxBytes, int codePage)
{
    if (static_cast<std::int64_t>(codepage::byteLength(s.attempt, codePage)) > maxBytes && !s.attempt.empty())
        s.attempt.erase(0, 1);
    ++s.n;
    std::u16string number = formatDigits(s.n, 1);
    s.digits = std::max(s.digits, number.size());
    s.attempt = s.attempt.size() <= s.digits ? number : s.attempt.substr(0, s.attempt.size() - s.digits) + number;
}

std::u16string NameIndex::uniqueName(int index, std::u16string_view name, int maxBytes, int codePage)
{
    std::u16string start = rtrimNullStr(name);
    if (isFree(start, index))
        return start;
    if (start.empty() || !isDigit(start.back()))
        start += u'1';

    auto [it, fresh] = numberings_.try_emplace({start.substr(0, start.size() - 1), maxBytes, codePage});
    Numbering& s = it->second;
    if (fresh)
        s.attempt = start;

    // Of the names the numbering passed as taken, only the one this record
    // carries itself can be free for it; it comes before any later attempt.
    if (index >= 0 && static_cast<std::size_t>(index) < names_.size() && inUse_[index] &&
        s.taken.contains(names_[index]) && isFree(names_[index], index))
        return names_[index];
    if (!s.lastGiven.empty()) {
        if (isFree(s.lastGiven, index))
            return s.lastGiven;
        s.taken.insert(std::move(s.lastGiven));
        s.lastGiven.clear();
    }
    for (;;) {
        nextAttempt(s, maxBytes, codePage);
        if (isFree(s.attempt, index)) {
            s.lastGiven = s.attempt;
            return s.attempt;
        }
        s.taken.insert(s.attempt);
    }
}

std::u16string NameIndex::defaultName(int index, int codePage)
{
    DefaultName d = defaultNameOf(listType_);
    if (d.base.empty())
        return {};
    return uniqueName(index, d.base, d.maxBytes, codePage);
}

void NameIndex::assign(int index, std::u16string_view name)
{
    if (!tested_)
        return;
    release(index);
    names_.at(static_cast<std::size_t>(index)) = rtrimNullStr(name);
    inUse_[static_cast<std::size_t>(index)] = true;
    ++counts_[names_[static_cast<std::size_t>(index)]];
}

void NameIndex::release(int index)
{
    if (!tested_ || !inUse_.at(static_cast<std::size_t>(index)))
        return;
    inUse_[static_cast<std::size_t>(index)] = false;
    forget(names_[static_cast<std::size_t>(index)]);
}

void NameIndex::forget(const std::u16string& name)
{
    auto it = counts_.find(name);
    if (--it->second > 0)
        return;
    counts_.erase(it);
    // A numbering that passed this name as taken must start again: the name
    // is free now and comes before the numbering's later attempts.
    std::erase_if(numberings_, [&](const auto& entry) { return entry.second.taken.contains(name); });
}

} // namespace qm
