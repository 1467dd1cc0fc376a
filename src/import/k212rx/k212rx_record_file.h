#pragma once
// The K212RX record files: the older kind of K212RX data file, without a
// version container. A head record (model, band, hardware version and the
// settings blocks) is followed by the lists as whole records in the
// aligned record form (codeplug/aligned_form.h), in one of two forms:
//
//   count form  a table of 100 counts, then the counted lists, each record
//               naming its slot by its ID, and a few closing settings;
//   full form   every record of every list, lists nothing keeps included.
//
// Both forms are one table of rows, walked by the reader here and by the
// fixture writer of the tests. The head's settings blocks are read past:
// their inner layouts are not known, so the settings they hold keep the
// values of the data the user has open. The received contacts and their
// friend marks are checked and dropped, as for the versioned files.
//
// The K212RXP files that Tools > Export writes hold the count form's lists
// in the packed record form (files/k212rxp_layout.h), after a shorter head
// whose settings blocks are known. The reader takes a file for one when
// the export's layout, walked over it, ends where the file ends: the two
// forms differ in length for every count. Its head's settings come in too.

#include "codeplug/aligned_form.h"
#include "files/body_schema.h"
#include "files/record_stream.h"
#include "import/k212rx/k212rx_body.h"
#include "import/other_model_bodies.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string_view>
#include <tuple>
#include <vector>

namespace qm {
class UserInterface;
struct ProgramContext;
} // namespace qm

namespace qm::k212rx::record_file {

// Files of exactly this many bytes have the older, longer head.
inline constexpr std::uint64_t OldLayoutFileBytes = 33'032'348;
// No record file is longer: the full form takes about 28 MB, the count form
// with two full packed stores about 36 MB.
inline constexpr std::size_t MaxFileBytes = std::size_t{64} << 20;
inline constexpr int CountEntries = 100;

// Where a head keeps what the reader takes from it: the model text (8
// bytes) at 0, the band code at 8, the hardware text (4 bytes) at 10, and
// the five format flags at the end of its option block.
struct HeadForm {
    std::size_t bytes;
    std::size_t flagsAt;
};
inline constexpr HeadForm CurrentHead{12'688, 9'938};
inline constexpr HeadForm OldHead{13'028, 10'342};

// The format flags, in head order; a flag is set only by the value 1,
// except the priority numbering, which any value but 0 keeps as stored.
struct Flags {
    std::uint8_t priorityNumbering = 1;  // 0: the scan lists' priority channels count from 0
    std::uint8_t groupForm = 1;          // 1: receive groups as whole records, else the older 84-byte form
    std::uint8_t contactsPacked = 0;     // 1: the digital contacts as a packed store
    std::uint8_t receivedPacked = 0;     // 1: the received contacts as a packed store
    std::uint8_t countForm = 0;          // 1: the count form, else the full form
};

// A record file as the reader takes it apart (and a test writer puts it
// together): the lists and closing settings go into the K212RX body
// fields; the counts, flags, received contacts and friends only check the
// file and are not kept.
struct Image {
    explicit Image(Body& b) : body(b) {}

    Body& body;
    Flags flags;
    std::array<std::int32_t, CountEntries> counts{};
    std::vector<ContactData> received;  // the writer's received contacts
    std::vector<std::int32_t> friends;  // the writer's friend marks (received-contact indices)
};

// A damaged file: a count, a length or a record number out of range, or a
// file that ends too early.
using qm::RecordFileError;

enum Form : std::uint8_t { CountForm = 1, FullForm = 2, BothForms = 3 };

// ---- rows ----

// The count table (count form only).
struct CountTableRow {
    std::string_view title;
};

// Records stored as Stored and kept as R (the same type when the file holds
// the body's own form). In the count form the table's countEntry says how
// many records follow (-1: all of them); in the full form the whole list.
template <class Stored, class R>
struct ListRow {
    std::string_view title;
    std::span<R> (*records)(Body&);
    int countEntry = -1;
    Form forms = BothForms;
    // What a count-form record needs once read.
    void (*adjust)(R&, const Flags&) = nullptr;
};

// Records nothing keeps, read past (full form only).
struct SkipRow {
    std::string_view title;
    std::size_t recordBytes;
    int records;
};

// A contact list, stored plain or, in the count form with its flag set, as
// a packed store. records nullptr: the received contacts, checked, not kept.
struct ContactsRow {
    std::string_view title;
    std::span<ContactData> (*records)(Body&);
    int countEntry;
    std::uint8_t Flags::*packed;
    int slots;
};

// The receive group lists: whole records in the count form with the group
// form flag, else the older form converted.
struct GroupsRow {
    std::string_view title;
    std::span<GCallData> (*records)(Body&);
    int countEntry;
};

// One closing setting of the count form, stored as Stored.
template <class Stored, class R>
struct SettingRow {
    std::string_view title;
    R& (*record)(Body&);
};

// The friend marks of the received contacts (count form only).
struct FriendsRow {
    std::string_view title;
    int slots;
};

// The start-up options of the count form: 106 bytes, the first six kept.
struct StartUpRow {
    std::string_view title;
};
inline constexpr std::size_t StartUpBytes = 106;

// ---- conversions between the stored and the kept forms ----

void convert(const DumpContact& from, ContactData& to);
void convert(const ContactData& from, DumpContact& to);
void convert(const DumpSms& from, PreSMSData& to);
void convert(const PreSMSData& from, DumpSms& to);
void convert(const DumpAprs& from, APRSData& to);
void convert(const APRSData& from, DumpAprs& to);
// An older group of more than 14 members, or fewer than none, is refused.
void convert(const OldGroupList& from, GCallData& to);
void convert(const GCallData& from, OldGroupList& to);

// ---- the table ----

#define QM_DUMP_LIST(Body_, path) [](Body_& b) { return ::qm::body::asSpan(b.path); }
#define QM_DUMP_RECORD(Body_, path) [](Body_& b) -> auto& { return b.path; }

inline void countPriorityFromOne(ScanData& s, const Flags& flags)
{
    if (flags.priorityNumbering != 0)
        return;
    for (std::int16_t* ch : {&s.Set.Scn_PriorityCH1, &s.Set.Scn_PriorityCH2}) {
        if (*ch > 0)
            ++*ch;
    }
}

inline constexpr auto rows = std::make_tuple(
    CountTableRow{"count table"},
    ListRow<Channel, Channel>{"channels", QM_DUMP_LIST(Body, Channels), 0},
    ListRow<RadioId, RadioId>{"radio IDs", QM_DUMP_LIST(Body, RadioIDs), 1},
    ListRow<ZoneData, ZoneData>{"zones", QM_DUMP_LIST(Body, Zones), 2},
    ListRow<ScanData, ScanData>{"scan lists", QM_DUMP_LIST(Body, ScanLists), 3, BothForms, countPriorityFromOne},
    ListRow<CBData, CBData>{"address book", QM_DUMP_LIST(Body, AddressBook), 4},
    ContactsRow{"digital contacts", QM_DUMP_LIST(Body, Contacts), 5, &Flags::contactsPacked, ContactCount},
    ContactsRow{"received contacts", nullptr, 6, &Flags::receivedPacked, ReceivedContactCount},
    SkipRow{"lists of 44-byte records", 44, 3 * 256},
    SkipRow{"first three SMS lists", 308, 3 * 100},
    ListRow<DumpSms, PreSMSData>{"prepared SMS", QM_DUMP_LIST(Body, Sms), 13},
    ListRow<FMData, FMData>{"FM channels", QM_DUMP_LIST(Body, FM), 14},
    SkipRow{"list of 52-byte records", 52, 50'000},
    SkipRow{"list of 8-byte records", 8, 50'000},
    GroupsRow{"receive group lists", QM_DUMP_LIST(Body, GroupLists), 16},
    ListRow<EMG_CodeData, EMG_CodeData>{"code pairs", QM_DUMP_LIST(Body, CodePairs)},
    ListRow<double, double>{"auto-repeater offsets", QM_DUMP_LIST(Body, AutoRepFreqs)},
    ListRow<Tone2_DecodeData, Tone2_DecodeData>{"two-tone decode list", QM_DUMP_LIST(Body, Tone2Decode)},
    SettingRow<std::array<ToneTipEntry, 5>, std::array<ToneTipEntry, 5>>{"tone tips S",
                                                                        QM_DUMP_RECORD(Body, ToneTips.S)},
    SettingRow<std::array<ToneTipEntry, 5>, std::array<ToneTipEntry, 5>>{"tone tips E",
                                                                        QM_DUMP_RECORD(Body, ToneTips.E)},
    SettingRow<std::array<ToneTipEntry, 5>, std::array<ToneTipEntry, 5>>{"tone tips O",
                                                                        QM_DUMP_RECORD(Body, ToneTips.O)},
    SettingRow<FixedText<32>, FixedText<32>>{"GPS example text", QM_DUMP_RECORD(Body, GpsExampleText)},
    FriendsRow{"friends", ReceivedContactCount},
    SettingRow<double, double>{"auto-repeater range", QM_DUMP_RECORD(Body, OptionEx.AutoRepFreq0)},
    SettingRow<double, double>{"auto-repeater range", QM_DUMP_RECORD(Body, OptionEx.AutoRepFreq1)},
    SettingRow<double, double>{"auto-repeater range", QM_DUMP_RECORD(Body, OptionEx.AutoRepFreq2)},
    SettingRow<double, double>{"auto-repeater range", QM_DUMP_RECORD(Body, OptionEx.AutoRepFreq3)},
    SettingRow<DumpAprs, APRSData>{"APRS settings", QM_DUMP_RECORD(Body, Aprs)},
    StartUpRow{"start-up options"});

#undef QM_DUMP_LIST
#undef QM_DUMP_RECORD

// The rows a form holds: every list row in both, the skipped lists in the
// full form only, the count table and the closing settings in the count
// form only.
template <class Row>
constexpr Form formsOf(const Row& row)
{
    if constexpr (requires { row.forms; })
        return row.forms;
    else if constexpr (std::is_same_v<Row, SkipRow>)
        return FullForm;
    else if constexpr (std::is_same_v<Row, ContactsRow> || std::is_same_v<Row, GroupsRow>)
        return BothForms;
    else
        return CountForm;
}

// Reads the head: the body's model, band and hardware, and the image's
// flags; the offset of the lists. A file shorter than its head throws
// RecordFileError.
std::size_t readHead(std::span<const std::uint8_t> file, Image& image, int codePage);

// Reads the lists of the head's form from `at` on into the image and, in
// the count form, places them by their IDs. A damaged file throws
// RecordFileError; a packed store that ends early shows why and goes on.
void readLists(std::span<const std::uint8_t> file, std::size_t at, Image& image, int codePage, UserInterface& ui);

// Reads a K212RXP export whole into the image's body, its head's settings
// blocks included, and places its lists by their IDs; false, with nothing
// read, when the file is not one. A record numbered past its list throws
// RecordFileError; a packed store that ends early shows why and goes on.
bool readExport(std::span<const std::uint8_t> file, Image& image, int codePage, UserInterface& ui);

// The K212RX entry's loader of record files: the file read, checked,
// converted and taken over as one step, or nothing changed; "Load File OK"
// unless quiet.
bool loadRecordFile(ProgramContext& ctx, OtherModelBodies& bodies, UserInterface& ui, const std::filesystem::path& path,
                    bool quiet);

} // namespace qm::k212rx::record_file
