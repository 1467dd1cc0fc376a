/*
 * Builds K414RXMK bodies for tests and turns them into data file bytes. randomK414mkBody fills a
 * body from a seed, and fullK414mkBody starts from that body and copies channels and lists in from
 * the full K212 body. k414mkBody writes a body through the K414RXMK layout, with any received
 * contacts past the kept ones passed along, and k414mkDataFile wraps the body in a container
 * tagged with the version.
 */
#include "support/k414rxmk_files.h"

#include "import/k414rxmk/k414rxmk_layout.h"
#include "support/code_plugs.h"
#include "support/k212rx_files.h"
#include "support/random_bodies.h"

#include <string>

namespace qm::test {

std::unique_ptr<k414rxmk::Body> randomK414mkBody(std::uint32_t seed, double inUseShare)
{
    auto body = std::make_unique<k414rxmk::Body>();
    // The head fields below are set after the random fill so they replace its values.
    randomizeBody(k414rxmk::bodyLayout, *body, seed, inUseShare);
    body->Head.Model.assignWithNul(u"K414RXMK");
    body->Head.Version.assign(u"V102");
    body->Head.Band = 0;
    // Only received contacts carry friend marks.
    for (ContactData& c : body->Contacts)
        c.MyFriend = 0;
    return body;
}

std::unique_ptr<k414rxmk::Body> fullK414mkBody()
{
    auto full = fullK212Body();
    auto body = randomK414mkBody(1, 1.0);
    k414rxmk::Body& b = *body;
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
    // Slot i holds numberedContact(i) up to the kept count; contacts past it travel only through
    // `beyond`.
    for (int i = 0; i < k414rxmk::ReceivedContactsKept; ++i)
        b.RxContacts[static_cast<std::size_t>(i)] = numberedContact(i);
    return body;
}

Bytes k414mkBody(k414rxmk::Body& body, int version, std::int16_t packFlag, std::span<const ContactData> beyond)
{
    return modelBody(k414rxmk::bodyLayout, body, version, packFlag, {beyond});
}

Bytes k414mkDataFile(k414rxmk::Body& body, int version, std::int16_t packFlag, std::span<const ContactData> beyond)
{
    return containerFile("V" + std::to_string(version), k414mkBody(body, version, packFlag, beyond));
}

} // namespace qm::test
