#pragma once
// Names that no other in-use record of the same list carries: the free-name
// test, the numbering rule that turns a taken name into a free one, and the
// default names of new or nameless records.
//
// Names are compared cleaned (rtrimNullStr), exactly and case-sensitively;
// only records in use count, and the record being named never collides with
// itself. The analog address book and the lists without names have no test:
// every name is free there. The byte limit of the numbering rule counts the
// name's bytes in the system's code page, which the caller passes.

#include "codeplug/data_set.h"
#include "codeplug/list_type.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace qm {

// False when another in-use record of the list (any index but index) has the
// same cleaned name.
bool isNameFree(const DataSet& data, int listType, std::u16string_view name, int index);

// The cleaned name when it is free (even when longer than maxBytes);
// otherwise the first free name of the numbering rule: a name that does not
// end in a digit gets "1"; then attempt k writes k over the name's last
// digits ("Zone 1" -> "Zone 2" ... "Zone10" ... "Zon100"), dropping the
// name's first character before an attempt while it is over maxBytes.
std::u16string getUniqueName(const DataSet& data, int listType, int index, std::u16string_view name,
                             int maxBytes, int codePage);
// Replaces name by getUniqueName of it.
void makeNameUnique(const DataSet& data, int listType, std::u16string& name, int index, int maxBytes,
                    int codePage);

// getUniqueName of the list's default name for the record at index ("Channel
// 1", "Radio 1", "Zone 1", "Scan List 1", "Contact 1" for both contact
// lists, "Roam Zone 1", "Group List 1", "Roam Channel 1"); empty for a list
// type without one.
std::u16string getDefaultName(const DataSet& data, int listType, int index, int codePage);

// The names of one list, for naming many records in one go (a decoder naming
// every nameless record, a paste of many rows): built once over the list,
// then kept in step by the caller with assign() and release() as it stores
// names. Gives the same names as the functions above, in the same numbering
// order, without walking the list or the numbering again for every record.
class NameIndex {
public:
    NameIndex(const DataSet& data, int listType);

    bool isFree(std::u16string_view name, int index) const;
    std::u16string uniqueName(int index, std::u16string_view name, int maxBytes, int codePage);
    std::u16string defaultName(int index, int codePage);

    // The record at index is now in use with name.
    void assign(int index, std::u16string_view name);
    // The record at index is no longer in use.
    void release(int index);

private:
    // Where the numbering of one name stands. Every attempt made so far gave
    // a name that was taken, except the last name handed out.
    struct Numbering {
        std::u16string attempt;  // name of the latest attempt
        std::int64_t n = 0;
        std::size_t digits = 1;
        std::u16string lastGiven;
        std::unordered_set<std::u16string> taken;
    };
    // The numbering depends only on the name without its last digit, the
    // byte limit and the code page.
    using NumberingKey = std::tuple<std::u16string, int, int>;

    void forget(const std::u16string& name);
    static void nextAttempt(Numbering& s, int maxBytes, int codePage);

    int listType_;
    bool tested_ = false;
    std::vector<std::u16string> names_;  // cleaned name of each record in use
    std::vector<bool> inUse_;
    std::unordered_map<std::u16string, int> counts_;  // records in use per name
    std::map<NumberingKey, Numbering> numberings_;
};

} // namespace qm
