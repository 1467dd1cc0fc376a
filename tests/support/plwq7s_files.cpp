/*
 * Makes PLWQ7S bodies for tests, either random or with every list and member list full. It turns
 * them into body bytes through modelBody, passing the packing flag on, and into whole files
 * through containerFile. A file's tag and its body are always written for the same version.
 */
#include "support/plwq7s_files.h"

#include "import/plwq7s/plwq7s_layout.h"
#include "support/code_plugs.h"
#include "support/k212rx_files.h"
#include "support/random_bodies.h"

#include <string>

namespace qm::test {

std::unique_ptr<plwq7s::Body> randomPlwq7sBody(std::uint32_t seed, double inUseShare)
{
    auto body = std::make_unique<plwq7s::Body>();
    randomizeBody(plwq7s::bodyLayout, *body, seed, inUseShare);
    // The header is set after randomizing, so it names PLWQ7S with V101 and band 0 whatever the
    // seed produced.
    body->Head.Model.assignWithNul(u"PLWQ7S");
    body->Head.Version.assign(u"V101");
    body->Head.Band = 0;
    // Only received contacts carry friend marks.
    for (ContactData& c : body->Contacts)
        c.MyFriend = 0;
    return body;
}

std::unique_ptr<plwq7s::Body> fullPlwq7sBody()
{
    auto full = fullK212Body();
    auto body = randomPlwq7sBody(1, 1.0);
    plwq7s::Body& b = *body;
    // Each channel takes only Valid, the receive frequency, Dup and the name from the K212 body;
    // its other fields keep their random values. The loop runs over this body's channel count.
    for (std::size_t i = 0; i < b.Channels.size(); ++i) {
        b.Channels[i].Valid = 1;
        b.Channels[i].RX_Fre = full->Channels[i].RX_Fre;
        b.Channels[i].Dup = 0;
        b.Channels[i].Name = full->Channels[i].Name;
    }
    // Zones, scan lists, group lists and contacts are copied whole from the K212 body.
    b.Zones = full->Zones;
    b.ScanLists = full->ScanLists;
    b.GroupLists = full->GroupLists;
    b.Contacts = full->Contacts;
    for (int i = 0; i < plwq7s::ReceivedContactCount; ++i)
        b.RxContacts[static_cast<std::size_t>(i)] = numberedContact(i);
    // Every roaming zone is filled to its capacity. Member k of zone i is (i * 4 + k) mod
    // RoamChannelCount, so zone 1 begins at roaming channel 4 and the indexes wrap below
    // RoamChannelCount.
    for (std::size_t i = 0; i < b.RoamZones.size(); ++i) {
        RomaZoneData& z = b.RoamZones[i];
        z.RomaCH_Count = static_cast<std::int16_t>(z.RomaCH_Index.size());
        for (std::size_t k = 0; k < z.RomaCH_Index.size(); ++k)
            z.RomaCH_Index[k] = static_cast<std::int16_t>((i * 4 + k) % RoamChannelCount);
    }
    return body;
}

Bytes plwq7sBody(plwq7s::Body& body, int version, std::int16_t packFlag)
{
    return modelBody(plwq7s::bodyLayout, body, version, packFlag);
}

Bytes plwq7sDataFile(plwq7s::Body& body, int version, std::int16_t packFlag)
{
    // The tag and the body share the version, and the packing flag reaches only the body writer.
    return containerFile("V" + std::to_string(version), plwq7sBody(body, version, packFlag));
}

} // namespace qm::test
