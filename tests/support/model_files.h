#pragma once
// Data files of related models for tests and benchmarks, written by the
// engine's own layouts walked the other way: a body from a model's body
// fields, and the versioned container around it. No real sample files.

#include "codeplug/contact.h"
#include "files/body_walk.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace qm::test {

using Bytes = std::vector<std::uint8_t>;

// Lists a model's file carries that its body fields do not keep.
struct DroppedLists {
    // The received contacts: record i is slot i, or, for a body that keeps
    // the first slots, slot i + the slots it keeps.
    std::span<const ContactData> received;
};

// The body writer, writing the lists a body does not keep from `dropped`.
template <class Body>
class FixtureWriter : public body::Writer<Body> {
public:
    using Base = body::Writer<Body>;
    using Base::write;

    FixtureWriter(Body& data, FileBody& bytes, std::int16_t packFlag, DroppedLists dropped)
        : Base(data, bytes, packFlag), dropped_(dropped)
    {
    }

    void write(const body::PackedStoreBlock<Body>& b)
    {
        if (b.records && (dropped_.received.empty() || b.plain)) {
            Base::write(b);
            return;
        }
        if (b.records) {
            this->enter(b.title);
            std::span<const ContactData> kept = b.records(this->data());
            // One buffer for every write of the test program: a full list
            // is tens of megabytes, and fresh memory each time costs its
            // page faults many times over.
            static std::vector<ContactData> all;
            all.assign(kept.begin(), kept.end());
            all.insert(all.end(), dropped_.received.begin(), dropped_.received.end());
            this->writeStore(b, all);
            return;
        }
        this->enter(b.title);
        this->writeStore(b, dropped_.received);
    }

    void write(const body::FriendListBlock<Body>& b)
    {
        if (b.records) {
            Base::write(b);
            return;
        }
        if (!this->carried(b.gate))
            return;
        this->enter(b.title);
        this->writeFriends(dropped_.received);
    }

private:
    DroppedLists dropped_;
};

// Received contacts for the slots beyond the 200,000 a body keeps, from
// slot 200,000 on: `count` of them, numbered and named for their slots.
std::vector<ContactData> receivedBeyondKept(int count);

// The body of a model's data file of the given version from its body fields.
template <class Body, class Layout>
Bytes modelBody(const Layout& layout, Body& body, int version, std::int16_t packFlag = 1, DroppedLists dropped = {},
                int codePage = 1252)
{
    FileBody bytes(Bytes{}, codePage);
    bytes.setVersion(version);
    FixtureWriter<Body> writer(body, bytes, packFlag, dropped);
    FileBodyResult r = body::writeLayout(layout, writer, bytes);
    if (!r.ok())
        throw std::runtime_error("the fixture body cannot be written: " + r.error);
    return r.body;
}

// The versioned container: the tag, the body's length, the body, the tag.
Bytes containerFile(std::string_view tag, std::span<const std::uint8_t> body);

// Sets the body length of a container to n.
void setBodyLength(Bytes& file, std::size_t n);

// Appends bytes as numbers of n bytes, least significant first.
void appendNumber(Bytes& out, std::int64_t value, int n);

void writeBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

} // namespace qm::test
