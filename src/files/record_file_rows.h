#pragma once
// The building blocks of a file of whole records (the older data files, the
// K212RXP export): a head record, then rows, each naming its content, how
// many records it holds and their form. A file's layout is a tuple of rows
// (legacy_layout.h, k212rxp_layout.h) that RecordFileReader and
// RecordFileWriter (record_file_walk.h) both walk, so reading and writing
// can never disagree.
//
// Five format flags in the head decide how the rest is stored. In the
// counted layout a table of 100 counts follows the head, and each counted
// list holds as many records as its count entry says: its records in use,
// in slot order, each naming its slot by its record number (a reader puts
// them into the first slots and leaves their placing to its caller). In
// the full layout every list is stored whole, the lists' records in their
// slots.

#include "codeplug/data_set.h"
#include "codeplug/packed_contacts.h"
#include "codeplug/record_counts.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace qm {

class PackedInput;
class PackedOutput;
class UserInterface;

struct FormatFlags {
    bool priorityCurrent = false;     // scan-list priority channels in the current coding
    bool groupListsCurrent = false;   // receive group lists in the current form, not the 14-member one
    bool contactsPacked = false;      // digital contacts as a packed contact store
    bool rxContactsPacked = false;    // received contacts as a packed contact store
    bool counted = false;             // the counted layout, not the full one

    bool operator==(const FormatFlags&) const = default;
};

// The five flag bytes in their stored order: the first counts as set for
// any value but 0, the others only for 1.
FormatFlags formatFlagsOf(std::span<const std::uint8_t, 5> bytes);

// What a walk reads into or writes from: the data set's lists, and what
// the file holds besides them.
struct RecordImage {
    explicit RecordImage(DataSet& d) : data(d) {}

    DataSet& data;
    FormatFlags flags;
    RecordCounts counts{};
    // The packed stores of the digital and the received contacts, when the
    // flags have them packed.
    std::array<PackedContactStore, 2> stores;
    // Stores that ended before their count, which reading lowered to the
    // records they held: the reader's caller says so once the file is read.
    int storesEndedEarly = 0;
};

// Shows "Open file RX_Contact Error!" once for each store that ended early.
void showStoresEndedEarly(UserInterface& ui, const RecordImage& image);

// ---- rows ----

// A whole list as a row's records.
template <class A>
std::span<typename A::value_type> wholeList(A& list)
{
    return list;
}

// Marks a row that holds a fixed number of records in both layouts.
inline constexpr int Fixed = -1;

// The head record. Reading or writing it sets the image's format flags.
template <class I>
struct HeadRow {
    std::string_view content;
    void (*read)(PackedInput&, I&);
    void (*write)(PackedOutput&, I&);
};

// The table of 100 32-bit counts, entry 0 first: counted layout only.
struct CountsRow {
    std::string_view content;
};

// Records of a list in their packed form. With a count entry: in the
// counted layout that many, in the full layout the whole list. Fixed: the
// whole list in both layouts.
template <class R, class I = RecordImage>
struct RecordsRow {
    std::string_view content;
    std::span<R> (*records)(I&);
    int countEntry = Fixed;
    // Applied to each record that the counted layout gives (reading only).
    void (*upgrade)(R&, const FormatFlags&) = nullptr;
};

// A contact list: in the counted layout with its flag set, a 32-bit length
// and the packed contact store; otherwise as records.
struct ContactsRow {
    std::string_view content;
    std::span<ContactData> (*records)(RecordImage&);
    int countEntry;
    bool FormatFlags::*packed;
    int store;  // its entry of RecordImage::stores
};

// The byte blocks of legacy list D, one per record of it and in step with
// it: a 16-bit flag, then the byte array as a 16-bit dimension count (0 or
// 1) and, for one dimension, a 32-bit element count, a 32-bit lower bound
// and the elements.
struct BlocksRow {
    std::string_view content;
    int countEntry;
};

// The receive group lists: in the current form in the counted layout with
// its flag set, otherwise in the older 14-member form (Old_GCallData),
// which reading upgrades.
struct GroupListsRow {
    std::string_view content;
    int countEntry;
};

// One record, or the first `stored` bytes of its packed form.
template <class R, class I = RecordImage>
struct RecordRow {
    std::string_view content;
    R& (*record)(I&);
    bool countedOnly = false;
    std::size_t stored = packedSize<R>();
};

// The friends among the received contacts: a 32-bit count, then the
// 0-based index of each.
template <class I>
struct FriendsRow {
    std::string_view content;
    std::vector<std::int32_t>& (*friends)(I&);
};

} // namespace qm
