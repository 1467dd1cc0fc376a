/*
 * Builds K414RX bodies for tests and turns them into data file bytes. randomK414Body fills a body
 * from a seed, and fullK414Body starts from that body and copies channels and lists in from the
 * full K212 body. k414Body writes a body through the K414RX layout, and k414DataFile wraps that in
 * a container tagged with the version.
 */
#include "support/k414rx_files.h"

#include "import/k414rx/k414rx_layout.h"
#include "support/code_plugs.h"
#include "support/k212rx_files.h"
#include "support/random_bodies.h"

#include <string>

namespace qm::test {

std::unique_ptr<k414rx::Body> randomK414Body(std::uint32_t seed, double inUseShare)
{
    auto body = std::make_unique<k414rx::Body>();
    // The head fields below are set after the random fill so they replace its values.
    randomizeBody(k414rx::bodyLayout, *body, seed, inUseShare);
    body->Head.Model.assignWithNul(u"K414RX");
    body->Head.Version.assign(u"V101");
    body->Head.Band = 0;
    // Only received contacts carry friend marks.
    for (ContactData& c : body->Contacts)
        c.MyFriend = 0;
    return body;
}

std::unique_ptr<k414rx::Body> fullK414Body()
{
    auto full = fullK212Body();
    auto body = randomK414Body(1, 1.0);
    k414rx::Body& b = *body;
    // Only the in-use mark, receive frequency and name come from the K212 body, which needs at
    // least as many channels as this one.
    for (std::size_t i = 0; i < b.Channels.size(); ++i) {
        b.Channels[i].Valid = 1;
        b.Channels[i].RX_Fre = full->Channels[i].RX_Fre;
        b.Channels[i].Name = full->Channels[i].Name;
    }
    b.Zones = full->Zones;
    b.ScanLists = full->ScanLists;
    b.GroupLists = full->GroupLists;
    b.Contacts = full->Contacts;
    // Every received slot is filled, slot i with numberedContact(i).
    for (int i = 0; i < k414rx::ReceivedContactCount; ++i)
        b.RxContacts[static_cast<std::size_t>(i)] = numberedContact(i);
    return body;
}

Bytes k414Body(k414rx::Body& body, int version, std::int16_t packFlag)
{
    return modelBody(k414rx::bodyLayout, body, version, packFlag);
}

Bytes k414DataFile(k414rx::Body& body, int version, std::int16_t packFlag)
{
    return containerFile("V" + std::to_string(version), k414Body(body, version, packFlag));
}

} // namespace qm::test
