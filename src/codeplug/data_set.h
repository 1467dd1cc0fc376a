#pragma once
// One complete code plug. The program holds two: the working set that the
// editors, grids and the radio codec change, and the file-image set that the
// data file reader and writer use and that is also the snapshot for change
// detection. The two share the pages neither has written since the snapshot
// (see copyParts), so a snapshot costs no second copy of the code plug.

#include "codeplug/address_book.h"
#include "codeplug/aprs_settings.h"
#include "codeplug/channel.h"
#include "codeplug/contact.h"
#include "codeplug/fm.h"
#include "codeplug/globe.h"
#include "codeplug/group_list.h"
#include "codeplug/keys.h"
#include "codeplug/legacy.h"
#include "codeplug/position_zone.h"
#include "codeplug/radio_id.h"
#include "codeplug/roaming.h"
#include "codeplug/scan_list.h"
#include "codeplug/signalling.h"
#include "codeplug/sms.h"
#include "codeplug/zone.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace qm {

// List bounds.
inline constexpr int ChannelCount = 4002;        // channels 1..4000, VFO A, VFO B
inline constexpr int ChannelRows = 4000;         // real channels
inline constexpr int VfoA = 4000;                // index of VFO A
inline constexpr int VfoB = 4001;                // index of VFO B
inline constexpr int RadioIdCount = 250;
inline constexpr int ZoneCount = 250;
inline constexpr int ScanListCount = 250;
inline constexpr int AddressBookCount = 128;
inline constexpr int ContactCount = 10000;
inline constexpr int RxContactCount = 200000;
inline constexpr int RxContactPageRows = 20000;
inline constexpr int SmsListCount = 4;
inline constexpr int SmsCount = 100;
inline constexpr int FmCount = 101;              // FM channels 1..100, then the FM VFO
inline constexpr int FmVfo = 100;
inline constexpr int GroupListCount = 250;
inline constexpr int CodePairCount = 32;
inline constexpr int AesKeyCount = 255;
inline constexpr int Arc4KeyCount = 255;
inline constexpr int AutoRepFreqCount = 250;
inline constexpr int Tone2DecodeCount = 16;
inline constexpr int PositionZoneCount = 32;
inline constexpr int RoamChannelCount = 250;
inline constexpr int RoamZoneCount = 64;
inline constexpr int Legacy44ListCount = 3;
inline constexpr int Legacy44Count = 256;
inline constexpr int Legacy52Count = 50000;

struct DataSet {
    GlobeData Globe;
    std::array<ChannelData, ChannelCount> Channels;
    std::array<PersonData, RadioIdCount> RadioIDs;
    std::array<ZoneData, ZoneCount> Zones;
    std::array<ScanData, ScanListCount> ScanLists;
    std::array<CBData, AddressBookCount> AddressBook;
    std::array<ContactData, ContactCount> Contacts;
    std::array<ContactData, RxContactCount> RxContacts;
    std::array<std::array<LegacyList44Data, Legacy44Count>, Legacy44ListCount> Legacy44;
    std::array<std::array<PreSMSData, SmsCount>, SmsListCount> Sms;  // only the fourth reaches radio and file
    std::array<FMData, FmCount> FM;
    std::array<LegacyList52Data, Legacy52Count> Legacy52;
    std::array<LegacyBlobData, Legacy52Count> LegacyBlobs;  // entry i belongs to Legacy52[i]
    std::array<GCallData, GroupListCount> GroupLists;
    std::array<EMG_CodeData, CodePairCount> CodePairs;
    std::array<double, AutoRepFreqCount> AutoRepFreqs;      // MHz
    std::array<Tone2_DecodeData, Tone2DecodeCount> Tone2Decode;
    OptionToneTips ToneTips;                                 // prompt tone tunes
    FixedText<32> GpsExampleText;
    APRSData Aprs;
    std::array<Wander_CHData, RoamChannelCount> RoamChannels;
    std::array<RomaZoneData, RoamZoneCount> RoamZones;
    OptionDataEx OptionEx;                                   // further options
    TxAliasData TxAlias;
    std::array<AESKeyData, AesKeyCount> AesKeys;
    std::array<ARC4KeyData, Arc4KeyCount> Arc4Keys;

    // The set's own pages: sets share the pages before them, never these.
    // The bytes the legacy blobs point into (the vector's pointer is this
    // set's alone).
    alignas(4096) std::vector<std::uint8_t> LegacyBlobBytes;
    // Position zones: the working set's table goes to and from the radio; the
    // file-image set's table is the one the data file carries. No copy
    // between the sets touches it.
    std::array<ZoneBarsData, PositionZoneCount> PositionZones;

    bool operator==(const DataSet&) const = default;

    // Data sets come from fresh zero pages of the system, in huge pages, so
    // that making one writes nothing and filling one faults rarely (see
    // makeDataSet); the pages before LegacyBlobBytes may become shared.
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size);

    std::array<PreSMSData, SmsCount>& preparedSms() { return Sms[SmsListCount - 1]; }
    const std::array<PreSMSData, SmsCount>& preparedSms() const { return Sms[SmsListCount - 1]; }
};

// A list record counts as in use when its Valid is above 0.
inline bool inUse(std::int16_t valid) { return valid > 0; }

// The records of a list that are in use.
template <class Records>
int countInUse(const Records& records)
{
    return static_cast<int>(std::count_if(records.begin(), records.end(), [](const auto& r) { return inUse(r.Valid); }));
}

// A zero-filled data set on the heap, as the program holds them at start.
// Its pages are the system's zero pages until something writes them: making
// one neither clears nor touches its memory.
std::unique_ptr<DataSet> makeDataSet();

} // namespace qm
