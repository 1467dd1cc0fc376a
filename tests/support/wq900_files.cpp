/*
 * Builds WQ900 bodies and files for tests. The random body comes from the shared layout
 * randomizer, and its header is then fixed to the WQ900 model. The full body starts from that
 * random body at seed 1 with everything in use. It then takes channel frequencies and names,
 * zones, scan lists, group lists and contacts from the full K212 body, and fills roam zones and
 * received contacts itself. The byte functions write a body through the WQ900 layout and put it in
 * a container file named "V" plus the version.
 */
#include "support/wq900_files.h"

#include "import/wq900/wq900_layout.h"
#include "support/code_plugs.h"
#include "support/k212rx_files.h"
#include "support/random_bodies.h"

#include <string>

namespace qm::test {

std::unique_ptr<wq900::Body> randomWq900Body(std::uint32_t seed, double inUseShare)
{
    auto body = std::make_unique<wq900::Body>();
    randomizeBody(wq900::bodyLayout, *body, seed, inUseShare);
    body->Head.Model.assignWithNul(u"WQ900");
    body->Head.Version.assign(u"V102");
    body->Head.Band = 0;
    // Only received contacts carry friend marks.
    for (ContactData& c : body->Contacts)
        c.MyFriend = 0;
    return body;
}

std::unique_ptr<wq900::Body> fullWq900Body()
{
    auto full = fullK212Body();
    auto body = randomWq900Body(1, 1.0);
    wq900::Body& b = *body;
    // full->Channels is indexed by every WQ900 channel position, so the K212 channel list must be
    // at least as long as the WQ900 one.
    for (std::size_t i = 0; i < b.Channels.size(); ++i) {
        b.Channels[i].Valid = 1;
        b.Channels[i].RX_Fre = full->Channels[i].RX_Fre;
        b.Channels[i].Name = full->Channels[i].Name;
    }
    b.Zones = full->Zones;
    b.ScanLists = full->ScanLists;
    b.GroupLists = full->GroupLists;
    b.Contacts = full->Contacts;
    for (RomaZoneData& z : b.RoamZones) {
        // Each roam zone is filled to its capacity: the count equals the index array's size and
        // index k names channel k, so slot 3 holds 3.
        z.RomaCH_Count = static_cast<std::int16_t>(z.RomaCH_Index.size());
        for (std::size_t k = 0; k < z.RomaCH_Index.size(); ++k)
            z.RomaCH_Index[k] = static_cast<std::int16_t>(k);
    }
    for (int i = 0; i < RxContactCount; ++i)
        b.RxContacts[static_cast<std::size_t>(i)] = numberedContact(i);
    // The first RxContactCount slots get numbered contacts; the copy starts there, so the vector
    // must hold exactly the remaining ReceivedContactCount - RxContactCount contacts to fill the
    // array to its end.
    std::vector<ContactData> beyond = receivedBeyondKept(wq900::ReceivedContactCount - RxContactCount);
    std::copy(beyond.begin(), beyond.end(), b.RxContacts.begin() + RxContactCount);
    return body;
}

Bytes wq900Body(wq900::Body& body, int version, std::int16_t packFlag)
{
    return modelBody(wq900::bodyLayout, body, version, packFlag);
}

Bytes wq900DataFile(wq900::Body& body, int version, std::int16_t packFlag)
{
    return containerFile("V" + std::to_string(version), wq900Body(body, version, packFlag));
}

} // namespace qm::test
