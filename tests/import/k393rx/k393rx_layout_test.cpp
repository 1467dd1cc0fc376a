// The K393RX body: every version reads back what it wrote, every version
// gate adds the bytes it should, sizes counted by hand, the named
// frequencies read past, and the received contacts beyond those kept.

#include "files/body_walk.h"
#include "import/k393rx/k393rx_layout.h"
#include "support/code_plugs.h"
#include "support/k393rx_files.h"
#include "support/layout_checks.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

using test::Bytes;

BodyReadResult readBody(k393rx::Body& into, const Bytes& bytes, int version)
{
    return body::readLayout(k393rx::bodyLayout, into, bytes, {version, 1252, {}});
}

std::unique_ptr<k393rx::Body> emptyBody() { return test::randomK393Body(3, 0.0); }

TEST(K393RxBody, EveryVersionReadsBackWhatItWrote)
{
    std::vector<ContactData> beyond = test::receivedBeyondKept(2);
    // One random body for every version: each version writes the fields it has.
    auto written = test::randomK393Body(1000, 0.01);
    written->RxContacts[199'999] = test::numberedContact(199'999);
    for (int version = 1000; version <= 1053; ++version) {
        if (version == 1007)
            continue;
        SCOPED_TRACE(testing::Message() << "V" << version);
        Bytes bytes = test::k393Body(*written, version, 1, beyond);
        auto read = std::make_unique<k393rx::Body>();
        BodyReadResult r = readBody(*read, bytes, version);
        ASSERT_TRUE(r.ok()) << r.error;
        // The two beyond the kept slots are checked and counted.
        EXPECT_EQ(r.recordsNotKept, 2);
        EXPECT_EQ(test::k393Body(*read, version, 1, beyond), bytes);
        EXPECT_EQ(read->RxContacts[199'999].Name.text(), u"Contact 199999");
        EXPECT_TRUE(read->Contacts == written->Contacts);
        EXPECT_TRUE(read->SideKeys == written->SideKeys);
        EXPECT_TRUE(read->OneKey == written->OneKey);
    }
}

// Each gate adds its bytes at its version, counted by hand for a body with
// one channel, one zone, one scan list and one received contact in use.
TEST(K393RxBody, EveryGateAddsItsBytes)
{
    auto body = emptyBody();
    body->Channels[0].Valid = 1;
    body->Zones[0].Valid = 1;
    body->ScanLists[0].Valid = 1;
    body->RxContacts[0] = test::numberedContact(0);
    const test::GateStep steps[] = {
        {1001, 4},      {1002, 5},     {1003, 5},        {1004, 1},       {1005, 1 + 255 * 34},
        {1006, 0},      {1008, 1 + 2}, {1009, 4},        {1010, 1},       {1011, 4 + 255 * 32},
        {1012, 0},      {1013, 1},     {1014, 40},       {1015, 2},       {1016, 1 + 3},
        {1017, 1},      {1018, 1},     {1019, 1},        {1020, 1},       {1021, 1},
        {1022, 1},      {1023, 1},     {1024, 3},        {1025, 1},       {1026, 1},
        {1027, 2},      {1028, 2 + 1}, {1029, 1},        {1030, 1 + 32 * 7}, {1031, 32 + 36},
        {1032, 0},      {1033, 5},     {1034, 1},        {1035, 1},       {1036, 9},
        {1037, 5 + 1},  {1038, 1},     {1039, 1},        {1040, 10},      {1041, 1 + 1 + 1 + 192},
        {1042, 1},      {1043, 2 + 2 + 32}, {1044, 2},   {1045, 1 + 192}, {1046, 5 + 3},
        {1047, 1},      {1048, 1},     {1049, 2},        {1050, 2},       {1051, 40},
        {1052, 1},      {1053, 2 + 255 * 11},
    };
    test::expectGateSteps(1000, steps, [&](int version) { return test::k393Body(*body, version).size(); });
}

// Sizes in hand-written numbers: empty option texts (one byte each), one
// channel named "ABC" (four bytes), an empty named frequency list.
TEST(K393RxBody, SectionSizes)
{
    auto body = emptyBody();
    body->Option.Start_Char.assign(u"");
    body->Option.Start_Char2.assign(u"");
    body->Option.Password_Char.assign(u"");
    body->Channels[0].Valid = 1;
    body->Channels[0].Name.assign(u"ABC");
    auto options = [&](int version) {
        return test::blockSize(*body, version, k393rx::optionHeadBlock) + test::blockSize(*body, version, k393rx::sideKeyBlock) +
               test::blockSize(*body, version, k393rx::optionRestBlock);
    };
    using k393rx::alarmBlock, k393rx::channelBlock, k393rx::trailingBlock;
    struct Case {
        std::size_t bytes;
        std::size_t expected;
        const char* what;
    };
    const Case cases[] = {
        {options(1000), 118 + 3, "first option section, V1000"},
        {options(1053), 118 + 3, "first option section, V1053"},
        {test::blockSize(*body, 1053, alarmBlock), 27, "alert"},
        {test::blockSize(*body, 1002, channelBlock), 2 + 59 + 4, "channel count and entry, V1002"},
        {test::blockSize(*body, 1053, channelBlock), 2 + 80 + 4, "channel count and entry, V1053"},
        {test::blockSize(*body, 1001, trailingBlock), 0, "trailing lists, V1001"},
        {test::blockSize(*body, 1053, trailingBlock), 5 + 16'830 + 1 + 384 + 2'805, "trailing lists, V1053"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.bytes, c.expected) << c.what;
}

// The named frequencies: entries of 4 bytes (6 from V1032 on, then a name
// of 16 bytes each), numbers up to 100, at most 101 names.
TEST(K393RxBody, NamedFrequenciesAreReadPast)
{
    auto body = emptyBody();
    Bytes plain = test::k393Body(*body, 1053);
    // The count byte: after the ARC4 keys, the position zones and the list.
    const std::size_t countAt = plain.size() - 2'805 - 384 - 1;
    ASSERT_EQ(plain[countAt], 0);
    auto withList = [&](int version, std::size_t at, std::vector<std::uint8_t> list) {
        Bytes b = test::k393Body(*body, version);
        b.erase(b.begin() + static_cast<std::ptrdiff_t>(at));
        b.insert(b.begin() + static_cast<std::ptrdiff_t>(at), list.begin(), list.end());
        auto read = std::make_unique<k393rx::Body>();
        return readBody(*read, b, version).ok();
    };
    std::vector<std::uint8_t> two = {2, 7, 1, 0x10, 0x19, 0x9D, 0x02, 100, 0, 0, 0, 0, 0};
    two.resize(two.size() + 2 * 16, 'N');
    EXPECT_TRUE(withList(1053, countAt, two));
    EXPECT_EQ(two.size(), 45u);
    std::vector<std::uint8_t> outside = two;
    outside[7] = 101;
    EXPECT_FALSE(withList(1053, countAt, outside));
    // V1031: four bytes an entry, no names.
    const std::size_t countAt1031 = test::k393Body(*body, 1031).size() - 1;
    EXPECT_TRUE(withList(1031, countAt1031, {1, 100, 0, 0x2E, 0x22}));
    // 102 names cannot be stored.
    std::vector<std::uint8_t> many = {102};
    for (int k = 0; k < 102; ++k)
        many.insert(many.end(), {static_cast<std::uint8_t>(k % 101), 0, 0, 0, 0, 0});
    many.resize(many.size() + 102 * 16, 'N');
    EXPECT_FALSE(withList(1053, countAt, many));
}

} // namespace
} // namespace qm
