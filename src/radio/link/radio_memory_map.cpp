#include "radio/link/radio_memory_map.h"

#include "codeplug/data_set.h"
#include "radio/image/radio_areas.h"
#include "radio/link/transfer_plan.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace qm {

namespace {

// Pass 3: what every transfer reads first.
enum class FirstPassNeed : std::uint8_t { EveryMode, ReadOtherData, ReadContactList };

struct FirstPassRegion {
    FirstPassNeed need;
    RadioRegion region;
};

constexpr FirstPassRegion FirstPass[] = {
    {FirstPassNeed::EveryMode, {RadioInfoUnit, UnitSize}},
    {FirstPassNeed::ReadOtherData, {ContactBitmapAddress, 1250}},  // one bit per contact 0 to 9999
    {FirstPassNeed::ReadContactList, {RxStoreHeader, 8}},
};

// Pass 2 of a read with "Other Data": the fixed areas and the bitmaps and
// headers that pass 1 walks.
constexpr RadioRegion SecondPassFixed[] = {
    {area::Channels.address(VfoA), 64},   {area::Channels.address(VfoA) + area::ChannelExtension, 64},
    {area::Channels.address(VfoB), 64},   {area::Channels.address(VfoB) + area::ChannelExtension, 64},
    {0x1042000, 32},                     // roaming channel in-use bitmap
    {0x1042080, 8},                      // roaming zone in-use bitmap
    {area::SmsHeaders.base, SmsCount * area::SmsHeaders.size},  // prepared-SMS headers
    {area::SmsPresence.address, SmsCount},                       // prepared-SMS presence bytes
    {area::SmsFirst.address, area::SmsFirst.length},             // slot of the first prepared SMS
    {area::FmVfoEntry, 4},                                       // FM VFO frequency
    {area::FmInUse.address, area::FmInUse.length},               // FM channel in-use bitmap
    {area::FmScan.address, area::FmScan.length},                 // FM scan bitmap
    {0x24C0C80, 16},                     // 5-tone encode-entry in-use bitmap
    {0x24C0D00, 512},                    // 5-tone decode entries
    {0x24C1000, 128},                    // 5-tone tones, settings, start and end codes
    {0x24C1080, 16},                     // DTMF settings
    {0x24C1090, 64},                     // DTMF start, end, kill and stun codes
    {0x24C1280, 16},                     // 2-tone encode-entry in-use bitmap
    {0x24C1290, 16},                     // 2-tone settings
    {area::ZoneInUse.address, area::ZoneInUse.length},           // zone in-use bitmap
    {area::RadioIdInUse.address, area::RadioIdInUse.length},     // radio-ID in-use bitmap
    {area::ScanListInUse.address, area::ScanListInUse.length},   // scan-list in-use bitmap
    {area::ZoneHidden.address, area::ZoneHidden.length},         // zone hide bitmap
    {0x24C1400, 32},                     // alarm settings
    {0x24C1440, 48},                     // alarm call target
    {area::ChannelInUse.address, area::ChannelInUse.length},     // channel in-use bitmap
    {area::CodePairFirstArea.address, area::CodePairFirstArea.length},    // code pairs, first codes
    {area::CodePairSecondArea.address, area::CodePairSecondArea.length},  // code pairs, second codes
    {area::AutoRepOffsets.base, AutoRepFreqCount * area::AutoRepOffsets.size},  // auto-repeater offsets
    {0x24C2600, 16},                     // 2-tone decode-entry in-use bitmap
    {area::AesKeyArea.address, area::AesKeyArea.length},         // AES keys
    {0x2500000, 240},                    // main settings area
    {area::ZoneAPositions.address, area::ZoneAPositions.length}, // zone A-channel positions
    {area::ZoneBPositions.address, area::ZoneBPositions.length}, // zone B-channel positions
    {0x2500500, 256},                    // DTMF encode IDs
    {0x2500600, 48},                     // option texts: start-up and password texts
    {0x2501000, 256},                    // APRS settings block
    {0x2501200, 64},                     // APRS beacon text
    {0x2501280, 48},                     // option texts: GPS example text
    {0x2501400, 512},                    // extension settings area
    {0x2501800, 256},                    // APRS call list
    {area::PositionZones.base, PositionZoneCount * area::PositionZones.size},  // position zones
    {0x25C0000, 2144},                   // quick calls, one-touch texts and keys
    {0x25C0B00, 4},                      // one-touch text in-use bitmap
    {area::GroupListInUse.address, area::GroupListInUse.length}, // receive-group-list in-use bitmap
    {area::Arc4KeyArea.address, area::Arc4KeyArea.length},       // ARC4 keys
    {area::AddressBookIndex.address, area::AddressBookIndex.length},        // address book index
    {area::AddressBookPresence.address, area::AddressBookPresence.length},  // address book presence
};

// Pass 1 of a read with "Other Data": for each entry of a list that its
// in-use mark admits, the record slot(s) of its number.
enum class InUse : std::uint8_t {
    SetBit,      // bit i of the bitmap at `at` is set
    ClearedBit,  // bit i of the bitmap at `at` is cleared
    ZeroByte,    // the byte at `at` + i is 0
};

enum class SlotNumber : std::uint8_t {
    Entry,       // the entry's own number i
    ByteAt,      // the byte at `at` + step x i
    IndexEntry,  // the 32-bit entry at `at` + step x i; skipped when its top byte is above 7Fh
};

constexpr std::uint32_t NoBanks = std::numeric_limits<std::uint32_t>::max();

// Record n of a store lies at base + (n \ perBank) x bank + (n Mod perBank) x stride.
struct SlotForm {
    std::uint32_t base;
    std::uint32_t perBank;
    std::uint32_t stride;
    std::uint32_t bytes;  // 0: no such slot

    std::uint64_t address(std::uint64_t n) const
    {
        return base + (n / perBank) * RadioBankSize + (n % perBank) * stride;
    }
};

struct Walk {
    std::uint32_t entries;
    InUse inUse;
    std::uint32_t inUseAt;
    SlotNumber number;
    std::uint32_t numberAt;
    std::uint32_t numberStep;
    std::uint32_t numberLimit;  // numbers from this one on name no record
    SlotForm slot;
    SlotForm extraSlot;
};

constexpr std::uint32_t AnyByte = 256;

// The slot form of a record list of the codec's areas, moved by offset.
constexpr SlotForm slotOf(const area::RecordList& list, std::uint32_t offset = 0)
{
    return {list.base + offset, list.perBank == 0 ? NoBanks : list.perBank, list.size, list.size};
}

constexpr Walk LastPassWalks[] = {
    // analog address book
    {AddressBookCount, InUse::ZeroByte, area::AddressBookPresence.address, SlotNumber::ByteAt,
     area::AddressBookIndex.address, 1, AnyByte, slotOf(area::AddressBook), {}},
    // digital contacts; the index entry comes from the radio and must name one of the contact slots
    {ContactCount, InUse::ClearedBit, ContactBitmapAddress, SlotNumber::IndexEntry, ContactIndexAddress, 4,
     ContactCount, slotOf(area::Contacts), {}},
    // prepared SMS: byte 3 of the header is the text slot
    {SmsCount, InUse::ZeroByte, area::SmsPresence.address, SlotNumber::ByteAt, area::SmsHeaders.base + 3,
     area::SmsHeaders.size, AnyByte, slotOf(area::SmsTexts), {}},
    // FM channels
    {100, InUse::SetBit, area::FmInUse.address, SlotNumber::Entry, 0, 0, 100, slotOf(area::FmChannels), {}},
    // 5-tone encode entries
    {100, InUse::SetBit, 0x24C0C80, SlotNumber::Entry, 0, 0, 100, {0x24C0000, NoBanks, 32, 32}, {}},
    // 2-tone encode entries
    {24, InUse::SetBit, 0x24C1280, SlotNumber::Entry, 0, 0, 24, {0x24C1100, NoBanks, 16, 16}, {}},
    // 2-tone decode entries
    {Tone2DecodeCount, InUse::SetBit, 0x24C2600, SlotNumber::Entry, 0, 0, Tone2DecodeCount,
     {0x24C2400, NoBanks, 32, 32}, {}},
    // zones: members, then name
    {ZoneCount, InUse::SetBit, area::ZoneInUse.address, SlotNumber::Entry, 0, 0, ZoneCount,
     slotOf(area::ZoneMembers), slotOf(area::ZoneNames)},
    // radio IDs
    {RadioIdCount, InUse::SetBit, area::RadioIdInUse.address, SlotNumber::Entry, 0, 0, RadioIdCount,
     slotOf(area::RadioIds), {}},
    // scan lists
    {ScanListCount, InUse::SetBit, area::ScanListInUse.address, SlotNumber::Entry, 0, 0, ScanListCount,
     {area::ScanLists.base, area::ScanLists.perBank, area::ScanLists.size, area::ScanListWritten}, {}},
    // channels: record and extension slot
    {ChannelRows, InUse::SetBit, area::ChannelInUse.address, SlotNumber::Entry, 0, 0, ChannelRows,
     slotOf(area::Channels), slotOf(area::Channels, area::ChannelExtension)},
    // receive group lists
    {GroupListCount, InUse::SetBit, area::GroupListInUse.address, SlotNumber::Entry, 0, 0, GroupListCount,
     {area::GroupLists.base, NoBanks, area::GroupLists.size, area::GroupListWritten}, {}},
    // roaming channels
    {RoamChannelCount, InUse::SetBit, 0x1042000, SlotNumber::Entry, 0, 0, RoamChannelCount,
     {0x1040000, NoBanks, 32, 32}, {}},
    // roaming zones
    {RoamZoneCount, InUse::SetBit, 0x1042080, SlotNumber::Entry, 0, 0, RoamZoneCount,
     {0x1043000, NoBanks, 128, 128}, {}},
};

// The largest store the radio can hold: every received contact in its
// longest packed form (99 bytes). An end address beyond it is not the
// radio's.
constexpr std::uint64_t RxStoreMaxBytes = std::uint64_t{RxContactCount} * 99;
constexpr std::uint64_t RxStoreEndLimit =
    RxStoreBase + RxStoreMaxBytes / RxStoreBankBytes * RadioBankSize + RxStoreMaxBytes % RxStoreBankBytes;
static_assert(RxStoreEndLimit < RadioAddressSpace);

// Reads the image as a read has filled it so far.
class ImageView {
public:
    explicit ImageView(Bytes image) : image_(image) {}

    std::uint8_t byte(std::uint64_t address) const { return address < image_.size() ? image_[address] : 0; }

    std::uint32_t long32(std::uint64_t address) const
    {
        return std::uint32_t{byte(address)} | std::uint32_t{byte(address + 1)} << 8
            | std::uint32_t{byte(address + 2)} << 16 | std::uint32_t{byte(address + 3)} << 24;
    }

    bool bit(std::uint32_t bitmap, std::uint32_t i) const { return (byte(bitmap + i / 8) >> (i % 8)) & 1; }

private:
    Bytes image_;
};

bool admitted(const Walk& walk, const ImageView& image, std::uint32_t i)
{
    switch (walk.inUse) {
    case InUse::SetBit:
        return image.bit(walk.inUseAt, i);
    case InUse::ClearedBit:
        return !image.bit(walk.inUseAt, i);
    case InUse::ZeroByte:
        return image.byte(walk.inUseAt + i) == 0;
    }
    return false;
}

// The record number of entry i, or none.
std::optional<std::uint32_t> slotNumber(const Walk& walk, const ImageView& image, std::uint32_t i)
{
    std::uint32_t n = i;
    const std::uint64_t at = walk.numberAt + std::uint64_t{walk.numberStep} * i;
    if (walk.number == SlotNumber::ByteAt) {
        n = image.byte(at);
    } else if (walk.number == SlotNumber::IndexEntry) {
        if (image.byte(at + 3) > 0x7F)
            return std::nullopt;
        n = image.long32(at);
    }
    if (n >= walk.numberLimit)
        return std::nullopt;
    return n;
}

void markSlot(TransferPlan& plan, const SlotForm& slot, std::uint32_t n)
{
    if (slot.bytes > 0)
        plan.setUnits(slot.address(n), slot.bytes, 1);
}

void planReceivedContactStore(TransferPlan& plan, const ImageView& image)
{
    const std::uint32_t endAt = RxStoreHeader + 4;
    const std::uint64_t end = image.byte(endAt + 3) > 0x7F ? 0 : image.long32(endAt);
    if (end < RxStoreBase || end > RxStoreEndLimit)
        return;
    for (std::uint64_t bank = RxStoreBase; bank <= end; bank += RadioBankSize) {
        const std::uint64_t bytes = bank + RxStoreBankBytes < end ? RxStoreBankBytes : end - bank + 1;
        plan.setUnits(bank, bytes, 1);
    }
}

} // namespace

bool isSecretAddress(std::uint32_t address)
{
    return std::ranges::any_of(SecretRegions, [address](const RadioRegion& r) {
        return address >= r.address && address - r.address < r.bytes;
    });
}

bool isSecretFrame(Bytes frame)
{
    using namespace unit_frame;
    const bool unitFrame = (frame.size() == ReadSize && frame[Letter] == UnitReadLetter)
        || (frame.size() == Size && frame[Letter] == UnitLetter);
    if (!unitFrame)
        return false;
    const std::uint32_t unit = readBigEndian32(frame.subspan(Address, 4)) / UnitSize * UnitSize;
    for (std::uint32_t i = 0; i < UnitSize; ++i)
        if (isSecretAddress(unit + i))
            return true;
    return false;
}

std::span<const RadioRegion> secondPassFixedRegions()
{
    return SecondPassFixed;
}

void planFirstPass(TransferPlan& plan, TransferMode mode, const TransferObjSel& sel)
{
    const bool read = mode == TransferMode::Read;
    for (const auto& [need, region] : FirstPass) {
        const bool wanted = need == FirstPassNeed::EveryMode
            || (read && need == FirstPassNeed::ReadOtherData && isChosen(sel, ObjOtherData))
            || (read && need == FirstPassNeed::ReadContactList && isChosen(sel, ObjContactList));
        if (wanted)
            plan.setUnits(region.address, region.bytes, 3);
    }
}

void planSecondPass(TransferPlan& plan, TransferMode mode, const TransferObjSel& sel, Bytes image)
{
    if (mode == TransferMode::RadioInfo) {
        plan.setUnits(RadioInfoBlock.address, RadioInfoBlock.bytes, 1);
        return;
    }
    if (mode != TransferMode::Read || !isChosen(sel, ObjOtherData))
        return;
    for (const RadioRegion& region : SecondPassFixed)
        plan.setUnits(region.address, region.bytes, 2);
    const ImageView view(image);
    for (std::uint32_t i = 0; i < ContactCount; ++i)
        if (!view.bit(ContactBitmapAddress, i))
            plan.setUnits(ContactIndexAddress + 4 * i, 4, 2);
}

void planLastPass(TransferPlan& plan, const TransferObjSel& sel, Bytes image)
{
    const ImageView view(image);
    if (isChosen(sel, ObjContactList))
        planReceivedContactStore(plan, view);
    if (!isChosen(sel, ObjOtherData))
        return;
    for (const Walk& walk : LastPassWalks) {
        for (std::uint32_t i = 0; i < walk.entries; ++i) {
            if (!admitted(walk, view, i))
                continue;
            if (const auto n = slotNumber(walk, view, i)) {
                markSlot(plan, walk.slot, *n);
                markSlot(plan, walk.extraSlot, *n);
            }
        }
    }
}

} // namespace qm
