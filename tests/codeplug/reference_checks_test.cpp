// The value a reference should hold: itself while it names a record in use,
// else its field's fallback.

#include "codeplug/reference_checks.h"

#include "support/edit_code_plug.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace qm {
namespace {

// Each check takes the data set and a value and returns either that value or its field's fallback;
// what labels a failing case.
struct CheckCase {
    std::string what;
    std::function<int(const DataSet&, int)> check;
    int value;
    int expected;
};

TEST(ReferenceChecks, KeepUsedReferencesAndGiveFallbacksOtherwise)
{
    auto d = test::editCodePlug();
    // These edits set up the cases below. Zone 0 and FM channel 0 go out of use, so those
    // fallbacks are 1. DTMF entry 4 counts as in use once its code has a length. Entries 3, 7 and
    // 99 are put in use.
    d->Zones[0].Valid = 0;          // the first zone in use is zone 1
    d->ScanLists[3].Valid = 1;
    d->FM[0].Valid = 0;              // the first FM channel in use is 1
    d->Globe.DTMF.EncInfo[4].Length = 2;
    d->Globe.Tone2.Inf[7].Valid = 1;
    d->Globe.Tone5.Info[99].Valid = 1;

    // Fallbacks differ by field. Zones and FM channels fall back to the first in use, 1, and scan
    // lists to 255. The DTMF, 2-tone and 5-tone entries and group lists fall back to 0. The
    // getValid functions count from 1. DTMF number 5 is entry 4, so it stays, and 17 lies beyond
    // the 16 entries. 5-tone number 100 is entry 99, the last one.
    const CheckCase cases[] = {
        {"zone in use", checkZoneNo, 1, 1},
        {"zone not in use", checkZoneNo, 0, 1},
        {"zone beyond the list", checkZoneNo, 250, 1},
        {"negative zone", checkZoneNo, -1, 1},
        {"FM channel in use", checkFMChannelNo, 3, 3},
        {"FM VFO", checkFMChannelNo, FmVfo, 1},
        {"DTMF entry in use", checkDTMFEncodeID, 4, 4},
        {"DTMF entry without code", checkDTMFEncodeID, 5, 0},
        {"DTMF beyond the list", checkDTMFEncodeID, 16, 0},
        {"2-tone entry in use", check2ToneEncodeID, 7, 7},
        {"2-tone beyond the list", check2ToneEncodeID, 24, 0},
        {"5-tone last entry", check5ToneEncodeID, 99, 99},
        {"5-tone not in use", check5ToneEncodeID, 50, 0},
        {"scan list in use", checkScanListNo, 3, 3},
        {"scan list not in use", checkScanListNo, 4, 255},
        {"no scan list", checkScanListNo, 255, 255},
        {"negative scan list", checkScanListNo, -2, 255},
        {"group list in use", checkGCallNo, 1, 1},
        {"group list not in use", checkGCallNo, 2, 0},
        {"group list none", checkGCallNo, 0, 0},
        {"group list beyond the list", checkGCallNo, 251, 0},
        {"DTMF number in use", getValidDTMF, 5, 5},
        {"DTMF number not in use", getValidDTMF, 6, 0},
        {"DTMF number 0", getValidDTMF, 0, 0},
        {"DTMF number 17", getValidDTMF, 17, 0},
        {"2-tone number in use", getValid2Tone, 8, 8},
        {"2-tone number 25", getValid2Tone, 25, 0},
        {"5-tone number 100", getValid5Tone, 100, 100},
        {"5-tone number 101", getValid5Tone, 101, 0},
    };
    for (const CheckCase& c : cases)
        EXPECT_EQ(c.check(*d, c.value), c.expected) << c.what;
}

TEST(ReferenceChecks, ChannelsOfAKind)
{
    auto d = test::editCodePlug();
    struct Case {
        int index;
        int kind;
        int expected;
    };
    // Kind 1 asks for a digital channel, 0 for analog and -1 for any. A channel of the wrong kind
    // gives the first channel of the asked kind. A channel not in use, or a VFO, gives 0.
    const Case cases[] = {
        {5, 1, 5},      // digital and in use
        {5, 0, 0},      // not analog: the first analog channel
        {4, 1, 1},      // not digital: the first digital channel
        {7, -1, 0},     // not in use, any kind
        {VfoA, -1, 0},  // never a VFO
        {-1, 0, 0},
        {3999, 0, 3999},
    };
    for (const Case& c : cases)
        EXPECT_EQ(findValidChannel(*d, c.index, c.kind), c.expected) << c.index << " kind " << c.kind;
    for (int i : {1, 3, 5})
        d->Channels[static_cast<std::size_t>(i)].Valid = 0;
    // With channels 1, 3 and 5 gone, no digital channel is left, so the fallback itself is 0.
    EXPECT_EQ(findValidChannel(*d, 5, 1), 0);  // no digital channel left
}

TEST(ReferenceChecks, FirstAndCountOfContactsAndRadioIDs)
{
    auto d = test::editCodePlug();
    EXPECT_EQ(findFirstUsedContact(*d), 0);
    EXPECT_EQ(countUsedContacts(*d), 4);
    EXPECT_EQ(findFirstUsedRadioID(*d), 0);
    EXPECT_EQ(countUsedRadioIDs(*d), 2);
    EXPECT_EQ(getFirstUsed2ToneDecode(*d), 1);
    d->Contacts = {};
    d->RadioIDs = {};
    d->Tone2Decode = {};
    // Contacts and radio IDs report -1 when none is in use, while the first 2-tone decode entry
    // falls back to 0.
    EXPECT_EQ(findFirstUsedContact(*d), -1);
    EXPECT_EQ(findFirstUsedRadioID(*d), -1);
    EXPECT_EQ(countUsedContacts(*d), 0);
    EXPECT_EQ(getFirstUsed2ToneDecode(*d), 0);
    // swapRefValue exchanges the two named values and leaves any other value alone: 3 becomes 8, 8
    // becomes 3, 5 stays 5.
    EXPECT_EQ(swapRefValue(3, 3, 8), 8);
    EXPECT_EQ(swapRefValue(8, 3, 8), 3);
    EXPECT_EQ(swapRefValue(5, 3, 8), 5);
}

} // namespace
} // namespace qm
