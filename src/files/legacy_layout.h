#pragma once
// The layout of the older data files (no version container, model "K414T",
// hardware "V100" or "V101"): the global record as the head, then the
// lists, every record whole in its packed form (record_file_rows.h).
//
// The head is the global record, 12,644 bytes; a file of exactly
// 33,032,348 bytes starts with the older head of 13,044 bytes instead,
// which holds a table of 100 counts (not used) after the data-set header.
// Five bytes of option record C (its bytes 234-238) are the format flags.
//
// Counted layout, after the head:
//   the count table (100 x 32 bits)
//   channels (count 0), radio IDs (1), zones (2), scan lists (3), address
//   book (4), digital contacts (5) and received contacts (6), each as a
//   32-bit length and a packed contact store when its flag is set, legacy
//   lists A to C (7-9), SMS lists 1 to 4 (10-13), FM channels (14), legacy
//   list D (15) and its blocks (15 again), receive group lists (16)
//   32 code pairs, 250 auto-repeater offsets, 16 2-tone decode entries
//   option part A (200 bytes), the GPS example text (32), option part B
//   (the first 150 bytes of the further options)
// Full layout: the same lists without counts, each whole, contacts as
// records and receive group lists in the older form, ending after the
// 2-tone decode entries. The lists of a counted file need placing by their
// record numbers (placeRecordsByID) once read.

#include "files/record_file_rows.h"

#include <cstdint>
#include <memory>
#include <span>
#include <tuple>

namespace qm {

// A file of exactly this length starts with the older head.
inline constexpr std::uint64_t OldHeadFileBytes = 33'032'348;

struct Old_GlobeData {
    FileHead Head;
    std::array<std::int32_t, 100> Counts;  // not used
    Tone5Data Tone5;
    DTMFData DTMF;
    Tone2Data Tone2;
    OptionData Option;
    AlarmData Alarm;
    OneKeyData OneKey;
};

template <>
struct Layout<Old_GlobeData> {
    using T = Old_GlobeData;
    static constexpr auto fields =
        std::make_tuple(QM_FIELD(T, Head), QM_FIELD(T, Counts), QM_FIELD(T, Tone5), QM_FIELD(T, DTMF),
                        QM_FIELD(T, Tone2), QM_FIELD(T, Option), QM_FIELD(T, Alarm), QM_FIELD(T, OneKey));
};

// Convert_Old_GlobeData: the older head's parts into the global record;
// its counts are dropped.
void convertOldGlobeData(const Old_GlobeData& old, GlobeData& globe);

// The format flags: bytes 234-238 of option record C, the last five of its
// spare bytes.
inline std::span<std::uint8_t, 5> formatFlagBytes(OptionData& c) { return std::span(c.Reserved5).last<5>(); }
inline std::span<const std::uint8_t, 5> formatFlagBytes(const OptionData& c)
{
    return std::span(c.Reserved5).last<5>();
}
inline FormatFlags legacyFormatFlags(const OptionData& c) { return formatFlagsOf(formatFlagBytes(c)); }

struct LegacyImage : RecordImage {
    using RecordImage::RecordImage;
    bool oldHead = false;  // the file starts with the older head
};

void readLegacyHead(PackedInput& in, LegacyImage& image);
void writeLegacyHead(PackedOutput& out, LegacyImage& image);

// A counted file stores the scan lists' priority channels either in the
// current coding or one lower, where each above 0 is raised by one.
inline void upgradePriorityChannels(ScanData& s, const FormatFlags& flags)
{
    if (flags.priorityCurrent)
        return;
    for (std::int16_t* channel : {&s.Set.Scn_PriorityCH1, &s.Set.Scn_PriorityCH2}) {
        if (*channel > 0)
            *channel = static_cast<std::int16_t>(*channel + 1);
    }
}

#define QM_LEGACY_LIST(path) [](RecordImage& i) { return wholeList(i.data.path); }
#define QM_LEGACY_ONE(path) [](RecordImage& i) -> auto& { return i.data.path; }

inline constexpr std::size_t OptionPartBBytes = 150;

// The lists from the zones to the 2-tone decode entries, which the K212RXP
// export stores the same way.
inline constexpr auto legacyListRows = std::make_tuple(
    RecordsRow<ZoneData>{"zones", QM_LEGACY_LIST(Zones), 2},
    RecordsRow<ScanData>{"scan lists", QM_LEGACY_LIST(ScanLists), 3, upgradePriorityChannels},
    RecordsRow<CBData>{"address book", QM_LEGACY_LIST(AddressBook), 4},
    ContactsRow{"digital contacts", QM_LEGACY_LIST(Contacts), 5, &FormatFlags::contactsPacked, 0},
    ContactsRow{"received contacts", QM_LEGACY_LIST(RxContacts), 6, &FormatFlags::rxContactsPacked, 1},
    RecordsRow<LegacyList44Data>{"legacy list A", QM_LEGACY_LIST(Legacy44[0]), 7},
    RecordsRow<LegacyList44Data>{"legacy list B", QM_LEGACY_LIST(Legacy44[1]), 8},
    RecordsRow<LegacyList44Data>{"legacy list C", QM_LEGACY_LIST(Legacy44[2]), 9},
    RecordsRow<PreSMSData>{"SMS list 1", QM_LEGACY_LIST(Sms[0]), 10},
    RecordsRow<PreSMSData>{"SMS list 2", QM_LEGACY_LIST(Sms[1]), 11},
    RecordsRow<PreSMSData>{"SMS list 3", QM_LEGACY_LIST(Sms[2]), 12},
    RecordsRow<PreSMSData>{"SMS list 4", QM_LEGACY_LIST(Sms[3]), 13},
    RecordsRow<FMData>{"FM channels", QM_LEGACY_LIST(FM), 14},
    RecordsRow<LegacyList52Data>{"legacy list D", QM_LEGACY_LIST(Legacy52), 15},
    BlocksRow{"legacy list D blocks", 15},
    GroupListsRow{"receive group lists", 16},
    RecordsRow<EMG_CodeData>{"code pairs", QM_LEGACY_LIST(CodePairs)},
    RecordsRow<double>{"auto-repeater offsets", QM_LEGACY_LIST(AutoRepFreqs)},
    RecordsRow<Tone2_DecodeData>{"2-tone decode list", QM_LEGACY_LIST(Tone2Decode)});

inline constexpr RecordRow<FixedText<32>> gpsExampleTextRow{"GPS example text", QM_LEGACY_ONE(GpsExampleText), true};

inline constexpr auto legacyFileLayout = std::tuple_cat(
    std::make_tuple(HeadRow<LegacyImage>{"head", readLegacyHead, writeLegacyHead}, CountsRow{"record counts"},
                    RecordsRow<ChannelData>{"channels", QM_LEGACY_LIST(Channels), 0},
                    RecordsRow<PersonData>{"radio IDs", QM_LEGACY_LIST(RadioIDs), 1}),
    legacyListRows,
    std::make_tuple(RecordRow<OptionToneTips>{"option part A", QM_LEGACY_ONE(ToneTips), true}, gpsExampleTextRow,
                    RecordRow<OptionDataEx>{"option part B", QM_LEGACY_ONE(OptionEx), true, OptionPartBBytes}));

} // namespace qm
