#include "codeplug/unique_names.h"

#include "codeplug/list_names.h"
#include "platform/code_page.h"
#include "platform/number_text.h"

#include <algorithm>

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

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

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

} // namespace

bool isNameFree(const DataSet& data, int listType, std::u16string_view name, int index)
{
    return !hasNameTest(listType) || !isNameTaken(data, listType, name, index);
}

std::u16string getUniqueName(const DataSet& data, int listType, int index, std::u16string_view name,
                             int maxBytes, int codePage)
{
    return NameIndex(data, listType).uniqueName(index, name, maxBytes, codePage);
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
