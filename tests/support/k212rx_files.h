#pragma once
// K212RX data files for tests and benchmarks, written by the K212RX layout
// walked the other way.

#include "import/k212rx/k212rx_body.h"
#include "support/code_plugs.h"
#include "support/model_files.h"

#include <memory>
#include <vector>

namespace qm::test {

// Every list full: all channels in use, every zone, scan list and group
// list with all its members, all radio IDs, the address book, SMS, FM
// channels, 10,000 contacts.
std::unique_ptr<k212rx::Body> fullK212Body();

// 200,000 received contacts, every seventh private call a friend.
std::vector<ContactData> fullReceivedContacts();

// Random settings and lists in use by the given share, as a reader gives
// them back; the header names the K212RXP model.
std::unique_ptr<k212rx::Body> randomK212Body(std::uint32_t seed, double inUseShare);

// The body of a K212RX data file of the version ("V1231".."V1244" as 1231..).
Bytes k212Body(k212rx::Body& body, int version, std::int16_t packFlag = 1, DroppedLists dropped = {});

// The whole data file: the body in its container.
Bytes k212DataFile(k212rx::Body& body, int version, std::int16_t packFlag = 1, DroppedLists dropped = {});

} // namespace qm::test
