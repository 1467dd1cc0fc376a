// A value above what its place in the image holds never reaches a
// neighbouring record's bits or a neighbouring field: a zone's hide flag
// and an FM channel's scan flag of 2 or more set the record's own bit, an
// address-book digit count above 14 is refused by the encoder and brought
// to 14 by every load.

#include "codec_fixture.h"

#include "program/loaded_values.h"
#include "radio/image/address_book_codec.h"
#include "radio/image/fm_codec.h"
#include "radio/image/radio_areas.h"
#include "radio/image/zone_codec.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

class NeighbourBytes : public test::CodecFixture {};

struct FlagCase {
    const char* what;
    void (*set)(DataSet&);
    void (*encoder)(EncodeContext&);
    std::uint32_t bitmap;
    std::vector<std::uint8_t> bytes;  // the bitmap's first bytes after the encode
};

void zoneHidden(DataSet& d, int i, std::uint8_t hide)
{
    ZoneData& z = d.Zones[i];
    z.Valid = 1;
    z.CHs = 1;
    z.CH_Index[0] = 0;
    z.ZoneHide = hide;
}

void fmScanned(DataSet& d, int i, std::int16_t scan)
{
    FMData& f = d.FM[i];
    f.Valid = 1;
    f.RxFre = 100;
    f.Scan = scan;
}

TEST_F(NeighbourBytes, AFlagAboveOneSetsItsRecordsOwnBit)
{
    const FlagCase cases[] = {
        {"zone 3 hidden with 2", [](DataSet& d) { zoneHidden(d, 3, 2); }, setCommDataByZone, area::ZoneHidden.address,
         {0x08, 0x00}},
        {"zone 7 hidden with 255", [](DataSet& d) { zoneHidden(d, 7, 255); }, setCommDataByZone,
         area::ZoneHidden.address, {0x80, 0x00}},
        {"zone 8 hidden with 3, zone 9 not", [](DataSet& d) { zoneHidden(d, 8, 3); }, setCommDataByZone,
         area::ZoneHidden.address, {0x00, 0x01}},
        {"FM channel 0 scanned with 3", [](DataSet& d) { fmScanned(d, 0, 3); }, setCommDataByFM, area::FmScan.address,
         {0x01, 0x00}},
        {"FM channel 7 scanned with 2", [](DataSet& d) { fmScanned(d, 7, 2); }, setCommDataByFM, area::FmScan.address,
         {0x80, 0x00}},
        {"FM channel 15 scanned with 300", [](DataSet& d) { fmScanned(d, 15, 300); }, setCommDataByFM,
         area::FmScan.address, {0x00, 0x80, 0x00}},
    };
    for (const FlagCase& c : cases) {
        SCOPED_TRACE(c.what);
        data = makeDataSet();
        image.clear();
        c.set(*data);
        run(c.encoder);
        EXPECT_EQ(bytes(c.bitmap, static_cast<std::uint32_t>(c.bytes.size())), c.bytes);
    }
}

TEST_F(NeighbourBytes, ADigitCountAboveFourteenReachesNeitherTheCountNorTheName)
{
    CBData& e = data->AddressBook[0];
    e.ID = 1;
    e.Valid = 1;
    e.CallID.assign(u"12345678901234");
    e.Num = 20;
    e.CBName.assign(u"Name");
    const std::uint32_t record = area::AddressBook.address(0);

    auto ctx = encodeContext();
    EXPECT_THROW(setCommDataByCB(ctx), CodecError);
    EXPECT_EQ(bytes(record + 7, 3), (std::vector<std::uint8_t>{0, 0, 0}));

    fitLoadedData(*data, test::AnsiCodePage);
    EXPECT_EQ(e.Num, 14);
    run(setCommDataByCB);
    EXPECT_EQ(bytes(record, 10),
              (std::vector<std::uint8_t>{0x12, 0x34, 0x56, 0x78, 0x90, 0x12, 0x34, 14, 'N', 'a'}));
}

} // namespace
} // namespace qm
