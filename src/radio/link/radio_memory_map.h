#pragma once
// The regions of the radio memory that a read, write or radio-information
// read moves, pass by pass, and how a read finds its variable regions from
// the bitmaps and index entries that the earlier passes brought.

#include "program/transfer_mode.h"
#include "radio/link/frames.h"

#include <cstdint>
#include <span>

namespace qm {

class TransferPlan;

struct RadioRegion {
    std::uint32_t address;
    std::uint32_t bytes;
};

inline constexpr std::uint32_t RadioBankSize = 0x40000;

// The radio-information unit; its data bytes 8 to 11 hold the programming password.
inline constexpr std::uint32_t RadioInfoUnit = 0x2FA0020;
inline constexpr RadioRegion RadioPassword{0x2FA0028, 4};
inline constexpr RadioRegion RadioInfoBlock{0x2FA0000, 256};

// Digital contacts: in-use bitmap (a cleared bit marks a contact in use) and
// one 4-byte index entry per contact.
inline constexpr std::uint32_t ContactBitmapAddress = 0x2640000;
inline constexpr std::uint32_t ContactIndexAddress = 0x2600000;

// Received-contact store: an 8-byte header (record count, end address), then
// packed records in banks of which the first 100,000 bytes hold data.
inline constexpr std::uint32_t RxStoreHeader = 0x44C0000;
inline constexpr std::uint32_t RxStoreBase = 0x4500000;
inline constexpr std::uint32_t RxStoreBankBytes = 100000;

// Radio memory whose bytes are secrets: they never appear in the clear in
// the communication log.
inline constexpr RadioRegion SecretRegions[] = {
    RadioPassword,
    {0x2500620, 8},       // power-on password text of the options
    {0x24C4000, 16384},   // AES keys
    {0x25C0C00, 4080},    // ARC4 keys
};

bool isSecretAddress(std::uint32_t address);
// A unit read or unit write frame whose unit holds secret bytes.
bool isSecretFrame(Bytes frame);

// The three marking steps of the transfer plan. The image is the radio
// memory image indexed by radio address; bytes beyond its end read as 0
// (not read yet).
void planFirstPass(TransferPlan& plan, TransferMode mode, const TransferObjSel& sel);
void planSecondPass(TransferPlan& plan, TransferMode mode, const TransferObjSel& sel, Bytes image);
void planLastPass(TransferPlan& plan, const TransferObjSel& sel, Bytes image);

// The fixed regions of pass 2 of a read with "Other Data" (for tests and
// for readers of the map).
std::span<const RadioRegion> secondPassFixedRegions();

} // namespace qm
