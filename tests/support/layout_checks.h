#pragma once
// What the layout tests of related models' bodies share: the bytes one
// block writes, a read with some blocks alone, bytes put together by hand,
// and the table of the bytes each version gate adds.

#include "files/body_walk.h"
#include "support/model_files.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <span>
#include <string_view>
#include <tuple>

namespace qm::test {

// The bytes one block of a body writes for the version.
template <class Body, class Block>
Bytes blockBytes(Body& data, int version, const Block& block)
{
    FileBody bytes(Bytes{}, 1252);
    bytes.setVersion(version);
    body::Writer<Body> writer(data, bytes, 1);
    FileBodyResult r = body::writeLayout(std::make_tuple(block), writer, bytes);
    EXPECT_TRUE(r.ok()) << r.error;
    return r.body;
}

template <class Body, class Block>
std::size_t blockSize(Body& data, int version, const Block& block)
{
    return blockBytes(data, version, block).size();
}

// Reads bytes into the body with the blocks given, as they stand in the body.
template <class Body, class... Blocks>
BodyReadResult readBlocks(Body& into, const Bytes& bytes, int version, const Blocks&... blocks)
{
    return body::readLayout(std::make_tuple(blocks...), into, bytes, {version, 1252, {}});
}

inline Bytes operator+(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The characters' bytes, without an end.
inline Bytes text(std::string_view s) { return {s.begin(), s.end()}; }

// The records the gate tables of the K414RX's kind count bytes with: one
// channel, one zone, one roaming channel and one roaming zone in use, their
// names and the talker alias empty, and a decode tone text of seven
// characters.
template <class Body>
void putGateCountedRecords(Body& body)
{
    body.Channels[0].Valid = 1;
    body.Channels[0].Name.assign(u"");
    body.Zones[0].Valid = 1;
    body.RoamChannels[0].Valid = 1;
    body.RoamChannels[0].WCName.assign(u"");
    body.RoamZones[0].Valid = 1;
    body.RoamZones[0].Name.assign(u"");
    body.TxAlias.ExTxTalkAliasName.assign(u"");
    body.Tone5.UncodeTones.assign(u"1234567");
}

// A version and the bytes a body grows by from the version before it in a
// table of steps.
struct GateStep {
    int version;
    std::size_t added;
    const char* what = "";
};

// Each step's version writes `added` bytes more than the version of the
// step before it, or than `first` for the first step; `bodySize` gives the
// size of the body a version writes.
template <class BodySize>
void expectGateSteps(int first, std::span<const GateStep> steps, BodySize bodySize)
{
    int before = first;
    for (const GateStep& s : steps) {
        EXPECT_EQ(bodySize(s.version) - bodySize(before), s.added) << "V" << s.version << " " << s.what;
        before = s.version;
    }
}

} // namespace qm::test
