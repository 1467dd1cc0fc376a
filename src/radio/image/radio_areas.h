#pragma once
// Where the record kinds lie in the radio's memory: every area the codec
// writes and reads, written once. Record lists are given by their first
// address, record size and, for lists spread over 256 KiB banks, how many
// records each bank holds at its start.

#include <cstdint>

namespace qm::area {

inline constexpr std::uint32_t BankSize = 0x40000;

struct RecordList {
    std::uint32_t base;
    std::uint32_t size;              // bytes per record
    std::uint32_t perBank = 0;       // records at the start of each bank; 0 = no banks
    std::uint32_t bankSize = BankSize;

    constexpr std::uint32_t address(int i) const
    {
        auto n = static_cast<std::uint32_t>(i);
        return perBank == 0 ? base + n * size : base + n / perBank * bankSize + n % perBank * size;
    }
};

// A fixed stretch of bytes: an in-use bitmap, an index table.
struct Stretch {
    std::uint32_t address;
    std::uint32_t length;
};

// Channels 1..4000, VFO A and VFO B: 128 records of 64 bytes per bank; two
// more bytes of each lie 0x2000 further on.
inline constexpr RecordList Channels{0x800000, 64, 128};
inline constexpr std::uint32_t ChannelExtension = 0x2000;
inline constexpr Stretch ChannelInUse{0x24C1500, 512};

// Radio IDs.
inline constexpr RecordList RadioIds{0x2580000, 32};
inline constexpr Stretch RadioIdInUse{0x24C1320, 32};

// Zones: name entries, member lists of 256 two-byte slots, and the member
// slots of each zone's A and B channel.
inline constexpr Stretch ZoneInUse{0x24C1300, 32};
inline constexpr Stretch ZoneHidden{0x24C1360, 32};
inline constexpr RecordList ZoneNames{0x2540000, 32};
inline constexpr RecordList ZoneMembers{0x1000000, 512};
inline constexpr Stretch ZoneAPositions{0x2500100, 512};
inline constexpr Stretch ZoneBPositions{0x2500300, 512};

// Analog address book: per entry an index byte (the record it names) and a
// presence byte, then the records.
inline constexpr Stretch AddressBookIndex{0x2900000, 128};
inline constexpr Stretch AddressBookPresence{0x2900100, 128};
inline constexpr RecordList AddressBook{0x2940000, 24};

// Prepared SMS: presence bytes, the slot of the first message, a header per
// message and its text slot, eight texts per bank.
inline constexpr Stretch SmsPresence{0x1640800, 128};
inline constexpr Stretch SmsFirst{0x1640880, 1};
inline constexpr RecordList SmsHeaders{0x1640000, 16};
inline constexpr RecordList SmsTexts{0x2140000, 256, 8};
inline constexpr std::uint32_t SmsTextWritten = 201;  // 200 text bytes and a 0

// FM broadcast channels 1..100 and the FM VFO.
inline constexpr RecordList FmChannels{0x2480000, 4};
inline constexpr std::uint32_t FmVfoEntry = 0x2480200;
inline constexpr Stretch FmInUse{0x2480210, 16};
inline constexpr Stretch FmScan{0x2480220, 16};

// Digital contacts 0..9,999: an index entry per contact (the record slot it
// names, FF FF FF FF when not in use), an in-use bitmap in which a cleared
// bit marks a contact in use (the encoder fills one byte more than the 1,250
// it needs), 1,000 records of 100 bytes at the start of each bank, and the
// contact ID table of 8-byte entries (key, record index).
inline constexpr RecordList ContactIndex{0x2600000, 4};
inline constexpr Stretch ContactInUse{0x2640000, 1251};
inline constexpr RecordList Contacts{0x2680000, 100, 1000};
inline constexpr RecordList ContactIdTable{0x4340000, 8};

// Received contacts: a header (record count, end address), the packed
// records from the store base on, 100,000 bytes at the start of each bank,
// and their own ID table (key, linear store offset), 16,000 entries a bank.
inline constexpr Stretch RxContactHeader{0x44C0000, 8};
inline constexpr std::uint32_t RxContactStore = 0x4500000;
inline constexpr std::uint32_t RxContactBankBytes = 100000;
inline constexpr RecordList RxContactIdTable{0x4000000, 8, 16000};

// Scan lists: 16 slots of 512 bytes per bank, of which a list uses 132.
inline constexpr Stretch ScanListInUse{0x24C1340, 32};
inline constexpr RecordList ScanLists{0x1080000, 512, 16};
inline constexpr std::uint32_t ScanListWritten = 132;

// Receive group lists: 512-byte slots of which a list uses 273.
inline constexpr Stretch GroupListInUse{0x25C0B10, 32};
inline constexpr RecordList GroupLists{0x2980000, 512};
inline constexpr std::uint32_t GroupListWritten = 273;

// Code pairs: the first codes side by side, each second code at byte 16 of
// a 40-byte slot.
inline constexpr RecordList CodePairFirst{0x24C1700, 2};
inline constexpr RecordList CodePairSecond{0x24C1810, 40};
inline constexpr Stretch CodePairFirstArea{0x24C1700, 64};
inline constexpr Stretch CodePairSecondArea{0x24C1800, 1280};

// AES and ARC4 keys: a slot and an in-use bit per key; each key table goes
// to the radio as a whole area.
inline constexpr RecordList AesKeys{0x24C4000, 64};
inline constexpr Stretch AesKeyArea{0x24C4000, 16384};
inline constexpr Stretch AesKeyInUse{0x24C8000, 32};
inline constexpr RecordList Arc4Keys{0x25C0C00, 16};
inline constexpr Stretch Arc4KeyArea{0x25C0C00, 4080};
inline constexpr Stretch Arc4KeyInUse{0x25C1C00, 32};

// Position zones and auto-repeater offsets.
inline constexpr RecordList PositionZones{0x2504000, 32};
inline constexpr Stretch PositionZoneTable{0x2504000, 1024};
inline constexpr RecordList AutoRepOffsets{0x24C2000, 4};

// 5-tone: encode entries 1..100 and their in-use bitmap, decode entries
// 1..16, the user tones, the settings, and the start and end codes.
inline constexpr RecordList FiveToneEncode{0x24C0000, 32};
inline constexpr Stretch FiveToneEncodeInUse{0x24C0C80, 16};
inline constexpr RecordList FiveToneDecode{0x24C0D00, 32};
inline constexpr Stretch FiveToneDecodeArea{0x24C0D00, 512};
inline constexpr Stretch FiveToneUserTones{0x24C1000, 32};
inline constexpr Stretch FiveToneSettings{0x24C1020, 32};
inline constexpr Stretch FiveToneStartEnd{0x24C1040, 64};
inline constexpr std::uint32_t FiveToneStart = 0x24C1040;
inline constexpr std::uint32_t FiveToneEnd = 0x24C1060;

// 2-tone: encode entries 1..24 and their in-use bitmap, the settings, and
// the decode entries 0..15 with theirs.
inline constexpr RecordList TwoToneEncode{0x24C1100, 16};
inline constexpr Stretch TwoToneEncodeInUse{0x24C1280, 16};
inline constexpr Stretch TwoToneSettings{0x24C1290, 16};
inline constexpr RecordList TwoToneDecode{0x24C2400, 32};
inline constexpr Stretch TwoToneDecodeInUse{0x24C2600, 16};

// DTMF: the settings, then the start, end, kill and stun codes, 16 bytes
// each; the encode codes 0..15.
inline constexpr Stretch DtmfSettings{0x24C1080, 80};
inline constexpr RecordList DtmfCodes{0x24C1090, 16};
inline constexpr RecordList DtmfEncodeCodes{0x2500500, 16};
inline constexpr Stretch DtmfEncodeArea{0x2500500, 256};

// Alarm: the settings and the call target.
inline constexpr Stretch AlarmSettings{0x24C1400, 32};
inline constexpr Stretch AlarmTarget{0x24C1440, 48};

// One-touch: quick calls, texts, keys, and the texts' in-use bitmap.
inline constexpr RecordList QuickCalls{0x25C0000, 2};
inline constexpr RecordList OneTouchTexts{0x25C0100, 32};
inline constexpr RecordList OneTouchKeys{0x25C0500, 48};
inline constexpr Stretch OneTouchArea{0x25C0000, 2144};
inline constexpr Stretch OneTouchTextInUse{0x25C0B00, 4};

// Options: the main and extension settings, the power-on texts and
// password, the GPS example text.
inline constexpr Stretch MainSettings{0x2500000, 240};
inline constexpr Stretch ExtensionSettings{0x2501400, 512};
inline constexpr Stretch PowerOnTexts{0x2500600, 48};
inline constexpr Stretch GpsExample{0x2501280, 48};

// APRS: the settings, the beacon text and the call list.
inline constexpr Stretch AprsSettings{0x2501000, 256};
inline constexpr Stretch AprsBeacon{0x2501200, 64};
inline constexpr RecordList AprsCallList{0x2501800, 8};
inline constexpr Stretch AprsCallListArea{0x2501800, 256};

// Roaming channels 0..249 and zones 0..63, each with an in-use bitmap.
inline constexpr RecordList RoamChannels{0x1040000, 32};
inline constexpr Stretch RoamChannelInUse{0x1042000, 32};
inline constexpr RecordList RoamZones{0x1043000, 128};
inline constexpr Stretch RoamZoneInUse{0x1042080, 8};

} // namespace qm::area

namespace qm {

// The member words of zones and scan lists: FFFFh fills the slots after the
// members, and a word at or above FirstNonChannel ends the member list.
inline constexpr std::uint16_t NoChannelMember = 0xFFFF;
inline constexpr int FirstNonChannel = 4000;

} // namespace qm
