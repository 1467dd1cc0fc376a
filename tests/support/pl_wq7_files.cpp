/*
 * Makes PL-WQ7 bodies for tests, either random or with every list full. It turns them into body
 * bytes through the shared modelBody and into whole files through containerFile, writing each body
 * for the version its tag names.
 */
#include "support/pl_wq7_files.h"

#include "import/pl_wq7/pl_wq7_layout.h"
#include "support/code_plugs.h"
#include "support/k212rx_files.h"
#include "support/random_bodies.h"

#include <string>

namespace qm::test {

std::unique_ptr<pl_wq7::Body> randomPlWq7Body(std::uint32_t seed, double inUseShare)
{
    auto body = std::make_unique<pl_wq7::Body>();
    randomizeBody(pl_wq7::bodyLayout, *body, seed, inUseShare);
    // The header is set after randomizing, so it names PL-WQ7 with V102 and band 0 whatever the
    // seed produced.
    body->Head.Model.assignWithNul(u"PL-WQ7");
    body->Head.Version.assign(u"V102");
    body->Head.Band = 0;
    // Only received contacts carry friend marks.
    for (ContactData& c : body->Contacts)
        c.MyFriend = 0;
    return body;
}

std::unique_ptr<pl_wq7::Body> fullPlWq7Body()
{
    // The lists come from the full K212 body, so both families' full files hold the same channels,
    // zones, scan lists, group lists and contacts. The received contacts are numbered for their
    // slots.
    auto full = fullK212Body();
    auto body = randomPlWq7Body(1, 1.0);
    pl_wq7::Body& b = *body;
    b.Channels = full->Channels;
    b.Zones = full->Zones;
    b.ScanLists = full->ScanLists;
    b.GroupLists = full->GroupLists;
    b.Contacts = full->Contacts;
    for (int i = 0; i < pl_wq7::ReceivedContactCount; ++i)
        b.RxContacts[static_cast<std::size_t>(i)] = numberedContact(i);
    return body;
}

Bytes plWq7Body(pl_wq7::Body& body, int version) { return modelBody(pl_wq7::bodyLayout, body, version); }

Bytes plWq7DataFile(pl_wq7::Body& body, int version)
{
    // Version 1231 gives the tag "V1231", and the body inside is written for that same version.
    return containerFile("V" + std::to_string(version), plWq7Body(body, version));
}

} // namespace qm::test
