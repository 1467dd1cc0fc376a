/*
 * Builds K212RX bodies and data files for tests. fullK212Body takes a random body with everything
 * in use and overwrites channels, zones, scan lists, group lists and contacts with predictable
 * values. randomK212Body randomizes a body through the layout, then fixes the header and narrows
 * option switches. k212Body writes a body through the layout for a version, and k212DataFile wraps
 * it in a container tagged "V<version>".
 */
#include "support/k212rx_files.h"

#include "import/k212rx/k212rx_layout.h"
#include "support/code_plugs.h"
#include "support/random_bodies.h"

#include <string>

namespace qm::test {
std::unique_ptr<k212rx::Body> fullK212Body()
{
    auto body = randomK212Body(1, 1.0);
    k212rx::Body& b = *body;
    for (int i = 0; i < ChannelCount; ++i) {
        k212rx::Channel& ch = b.Channels[static_cast<std::size_t>(i)];
        // Frequencies rise by 0.0125 from 400.0 and wrap every 6400 channels: i = 6400 is back at
        // 400.0.
        ch.RX_Fre = 400.0 + (i % 6400) * 0.0125;
        ch.Dup = 0;
        ch.Name.assign(numberedText(u"Channel ", i + 1));
    }
    for (int i = 0; i < ZoneCount; ++i) {
        ZoneData& z = b.Zones[static_cast<std::size_t>(i)];
        z.CHs = ZoneData::MaxMembers;
        // Zone i's members start at row i*16 and run on by one, wrapping at ChannelRows; zone 2
        // starts at row 32.
        for (int k = 0; k < ZoneData::MaxMembers; ++k)
            z.CH_Index[static_cast<std::size_t>(k)] = static_cast<std::int16_t>((i * 16 + k) % ChannelRows);
    }
    for (int i = 0; i < ScanListCount; ++i) {
        ScanData& s = b.ScanLists[static_cast<std::size_t>(i)];
        s.CHs = ScanData::MaxMembers;
        for (int k = 0; k < ScanData::MaxMembers; ++k)
            s.CH_Index[static_cast<std::size_t>(k)] = static_cast<std::int16_t>((i * 16 + k) % ChannelRows);
    }
    for (int i = 0; i < GroupListCount; ++i) {
        GCallData& g = b.GroupLists[static_cast<std::size_t>(i)];
        g.G_Count = GCallData::MaxMembers;
        // Group list i's contacts start at i*64 and wrap at ContactCount.
        for (int k = 0; k < GCallData::MaxMembers; ++k)
            g.ContactID[static_cast<std::size_t>(k)] = (i * 64 + k) % ContactCount;
    }
    for (int i = 0; i < ContactCount; ++i)
        b.Contacts[static_cast<std::size_t>(i)] = numberedContact(i);
    return body;
}

std::vector<ContactData> fullReceivedContacts()
{
    // Each slot takes numberedContact(i), the pattern the address book also uses.
    std::vector<ContactData> received(k212rx::ReceivedContactCount);
    for (int i = 0; i < k212rx::ReceivedContactCount; ++i)
        received[static_cast<std::size_t>(i)] = numberedContact(i);
    return received;
}

std::unique_ptr<k212rx::Body> randomK212Body(std::uint32_t seed, double inUseShare)
{
    auto body = std::make_unique<k212rx::Body>();
    randomizeBody(k212rx::bodyLayout, *body, seed, inUseShare);
    // The header is set after randomizing, so it does not vary with the seed.
    body->Head.Model.assignWithNul(u"K212RXP");
    body->Head.Version.assign(u"V102");
    body->Head.Band = 0;
    // Switches as the radio keeps them: the import takes nothing else.
    k212rx::OptionFlags& f = body->Flags;
    // Each listed switch drops to 0 or 1 and the key voice to 0..15: a random 7 becomes 1, and a
    // key voice of 20 becomes 4.
    for (std::uint8_t* flag : {&f.CallSignRedDis, &f.DisUnitSet, &f.Knob_Lock, &f.Keyboard_Lock, &f.SideKey_Lock,
                               &f.TxLastCallDis, &f.ForcedLock, &f.SmsFormat})
        *flag %= 2;
    f.KeyVoiceSet %= 16;
    return body;
}

Bytes k212Body(k212rx::Body& body, int version, std::int16_t packFlag, DroppedLists dropped)
{
    return modelBody(k212rx::bodyLayout, body, version, packFlag, dropped);
}

Bytes k212DataFile(k212rx::Body& body, int version, std::int16_t packFlag, DroppedLists dropped)
{
    // Version 1244 gives the tag "V1244".
    std::string tag = "V" + std::to_string(version);
    return containerFile(tag, k212Body(body, version, packFlag, dropped));
}

} // namespace qm::test
