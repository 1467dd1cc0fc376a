/*
 * Builds K393RX bodies for tests and turns them into data file bytes. randomK393Body fills a body
 * from a seed, and fullK393Body starts from that body and copies channels and lists in from the
 * full K212 body. k393Body writes a body through the K393RX layout, and k393DataFile wraps that in
 * a container tagged with the version.
 */
#include "support/k393rx_files.h"

#include "import/k393rx/k393rx_layout.h"
#include "support/code_plugs.h"
#include "support/k212rx_files.h"
#include "support/random_bodies.h"

#include <string>

namespace qm::test {

std::unique_ptr<k393rx::Body> randomK393Body(std::uint32_t seed, double inUseShare)
{
    auto body = std::make_unique<k393rx::Body>();
    // randomizeBody fills every record first, so the head fields set after it replace the random
    // values.
    randomizeBody(k393rx::bodyLayout, *body, seed, inUseShare);
    body->Head.Model.assignWithNul(u"K393RX");
    body->Head.Version.assign(u"V101");
    body->Head.Band = 0;
    // Only received contacts carry friend marks.
    for (ContactData& c : body->Contacts)
        c.MyFriend = 0;
    return body;
}

std::unique_ptr<k393rx::Body> fullK393Body()
{
    auto full = fullK212Body();
    auto body = randomK393Body(1, 1.0);
    k393rx::Body& b = *body;
    // Only the in-use mark, receive frequency and name come from the K212 body, and the rest keeps
    // seed 1's random values. Indexing full->Channels by this body's index needs the K212 body to
    // have at least as many channels.
    for (std::size_t i = 0; i < b.Channels.size(); ++i) {
        b.Channels[i].Valid = 1;
        b.Channels[i].RX_Fre = full->Channels[i].RX_Fre;
        b.Channels[i].Name = full->Channels[i].Name;
    }
    b.Zones = full->Zones;
    b.ScanLists = full->ScanLists;
    b.GroupLists = full->GroupLists;
    b.Contacts = full->Contacts;
    // Slot i holds numberedContact(i), so a test can check any kept slot by its number alone.
    for (int i = 0; i < k393rx::ReceivedContactsKept; ++i)
        b.RxContacts[static_cast<std::size_t>(i)] = numberedContact(i);
    return body;
}

Bytes k393Body(k393rx::Body& body, int version, std::int16_t packFlag, std::span<const ContactData> beyond)
{
    return modelBody(k393rx::bodyLayout, body, version, packFlag, {beyond});
}

Bytes k393DataFile(k393rx::Body& body, int version, std::int16_t packFlag, std::span<const ContactData> beyond)
{
    // Version 1000 gives the tag "V1000".
    return containerFile("V" + std::to_string(version), k393Body(body, version, packFlag, beyond));
}

} // namespace qm::test
