#include "codeplug/unique_names.h"

#include "platform/code_page.h"

#include <functional>
#include <span>
#include <string>
#include <unordered_set>

namespace qm {
namespace {

// Calls f(cleaned name) for every in-use record of the list except index.
template <class Records, class NameOf>
void forOtherNames(const Records& records, int index, NameOf nameOf,
                   const std::function<void(std::u16string)>& f)
{
    for (std::size_t i = 0; i < records.size(); ++i)
        if (static_cast<int>(i) != index && records[i].Valid > 0)
            f(nameOf(records[i]).text());
}

// Visits the names of a list type; false for lists without a name test.
bool visitNames(const DataSet& d, int listType, int index, const std::function<void(std::u16string)>& f)
{
    switch (listType) {
    case LtChannels:
        forOtherNames(d.Channels, index, [](const auto& r) { return r.Name; }, f);
        return true;
    case LtRadioIds:
        forOtherNames(d.RadioIDs, index, [](const auto& r) { return r.Name; }, f);
        return true;
    case LtZones:
        forOtherNames(d.Zones, index, [](const auto& r) { return r.ZoneName; }, f);
        return true;
    case LtScanLists:
        forOtherNames(d.ScanLists, index, [](const auto& r) { return r.Name; }, f);
        return true;
    case LtContacts:
        forOtherNames(d.Contacts, index, [](const auto& r) { return r.Name; }, f);
        return true;
    case LtRoamZones:
        forOtherNames(d.RoamZones, index, [](const auto& r) { return r.Name; }, f);
        return true;
    case LtGroupLists:
        forOtherNames(d.GroupLists, index, [](const auto& r) { return r.G_Name; }, f);
        return true;
    case LtRxContacts:
        forOtherNames(d.RxContacts, index, [](const auto& r) { return r.Name; }, f);
        return true;
    case LtRoamChannels:
        forOtherNames(d.RoamChannels, index, [](const auto& r) { return r.WCName; }, f);
        return true;
    default:
        return false;
    }
}

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

} // namespace

bool isNameFree(const DataSet& data, int listType, std::u16string_view name, int index)
{
    std::u16string wanted = rtrimNullStr(name);
    bool taken = false;
    visitNames(data, listType, index, [&](std::u16string other) { taken = taken || other == wanted; });
    return !taken;
}

std::u16string getUniqueName(const DataSet& data, int listType, int index, std::u16string_view name,
                             int maxBytes, int codePage)
{
    std::u16string current = rtrimNullStr(name);
    std::unordered_set<std::u16string> taken;
    if (!visitNames(data, listType, index, [&](std::u16string other) { taken.insert(std::move(other)); }))
        return current;
    if (!taken.contains(current))
        return current;

    if (current.empty() || !isDigit(current.back()))
        current += u"1";
    int digits = 1;
    for (long n = 1;; ++n) {
        if (static_cast<int>(codepage::byteLength(current, codePage)) > maxBytes && !current.empty())
            current.erase(0, 1);
        std::u16string number;
        for (char c : std::to_string(n))
            number.push_back(static_cast<char16_t>(c));
        if (static_cast<int>(number.size()) > digits)
            digits = static_cast<int>(number.size());
        std::u16string next = static_cast<int>(current.size()) <= digits
                                  ? number
                                  : current.substr(0, current.size() - digits) + number;
        current = next;
        if (!taken.contains(current))
            return current;
    }
}

} // namespace qm
