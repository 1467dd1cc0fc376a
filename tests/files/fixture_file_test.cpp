// A small "V1299" data file written by hand, field by field, from the file
// layout (fixtures/small_v1299.rdt.hex): the reader must read it to the
// values its comments name, and the writer must give back the same bytes.
// Unlike a round trip through the program's own writer and reader, this
// catches a fault the two share.

#include "files/body_writer.h"
#include "files/data_file.h"
#include "platform/file_io.h"
#include "support/hex_fixture.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace qm {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Each test gets a fresh temporary folder holding the fixture written as small.rdt, a program
// context rooted in that folder, and a scripted UI.
class FixtureFile : public ::testing::Test {
protected:
    // The constructor body runs after every member below is initialized, so the fixture bytes and
    // the file path exist by the time the file is written.
    FixtureFile()
    {
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(fixture.data()), static_cast<std::streamsize>(fixture.size()));
    }

    // Members initialize in declaration order: fixture and dir come before file and ctx, which
    // both build on dir.
    const Bytes fixture = test::readHexBytes(test::fixturePath("files/fixtures/small_v1299.rdt.hex"));
    test::TempDir dir;
    const std::filesystem::path file = dir / "small.rdt";
    ProgramContext ctx{dir.path(), dir / "config"};
    test::ScriptedUi ui;
};

TEST_F(FixtureFile, ReadsToTheValuesWrittenByHand)
{
    // The load runs in quiet mode. The test expects no UI message at its end, so any warning
    // raised while loading fails it.
    ASSERT_TRUE(loadFileData(ctx, ui, file, LoadMode::Quiet, true));
    const DataSet& d = *ctx.fileImage;

    EXPECT_EQ(d.Globe.Head.Model.text(), u"K414T");
    EXPECT_EQ(d.Globe.Head.Version.text(), u"V101");
    EXPECT_EQ(d.Globe.Tone5.UncodeTones.text(), u"123");
    EXPECT_EQ(d.Globe.DTMF.EncInfo[0].Length, 3);
    EXPECT_EQ(d.Globe.DTMF.EncInfo[0].Code.text(), u"123");
    EXPECT_EQ(d.Globe.DTMF.EncInfo[1].Length, 0);
    EXPECT_EQ(d.Globe.DTMF.ID.text(), u"101");
    EXPECT_EQ(d.Globe.Option.Beep, 1);
    EXPECT_EQ(d.Globe.Option.Start_Char.text(), u"HELLO");
    // VfoScanFreq0 is compared as a float, so 145.0125 is matched at float precision.
    EXPECT_EQ(d.Globe.Option.VfoScanFreq0, 145.0125f);

    const ChannelData& ch1 = d.Channels[0];
    EXPECT_EQ(ch1.Valid, 1);
    EXPECT_EQ(ch1.RX_Fre, 438.5);
    EXPECT_EQ(ch1.Type, 0);
    EXPECT_EQ(ch1.Power, 1);
    EXPECT_EQ(ch1.WN, 1);
    EXPECT_EQ(ch1.Name.text(), u"Repeater");
    EXPECT_EQ(d.Channels[1].Valid, 0);
    // The VFO A record sits in Channels at index VfoA, apart from the numbered channels checked
    // above.
    const ChannelData& vfoA = d.Channels[VfoA];
    EXPECT_EQ(vfoA.Valid, 1);
    EXPECT_EQ(vfoA.RX_Fre, 145.0125);
    EXPECT_EQ(vfoA.Type, 1);
    EXPECT_EQ(vfoA.CC, 1);
    EXPECT_EQ(vfoA.Slot, 1);
    EXPECT_EQ(vfoA.Name.text(), u"VFO-A");

    EXPECT_EQ(d.RadioIDs[0].Valid, 1);
    EXPECT_EQ(d.RadioIDs[0].Code, 1234567);
    EXPECT_EQ(d.RadioIDs[0].Name.text(), u"Me");
    EXPECT_EQ(d.Zones[0].Valid, 1);
    EXPECT_EQ(d.Zones[0].CHs, 1);
    EXPECT_EQ(d.Zones[0].CH_Index[0], 0);
    EXPECT_EQ(d.Zones[0].ZoneName.text(), u"ZoneA");
    EXPECT_EQ(d.Zones[0].ZoneHide, 0);
    EXPECT_EQ(d.AddressBook[0].Num, 4);
    EXPECT_EQ(d.AddressBook[0].CallID.text(), u"1234");
    EXPECT_EQ(d.AddressBook[0].CBName.text(), u"Home");

    EXPECT_EQ(d.Contacts[0].Valid, 1);
    EXPECT_EQ(d.Contacts[0].Call_Type, 1);
    EXPECT_EQ(d.Contacts[0].Code, 9);
    EXPECT_EQ(d.Contacts[0].Name.text(), u"Group9");
    EXPECT_EQ(d.Contacts[1].Valid, 0);
    const ContactData& received = d.RxContacts[0];
    EXPECT_EQ(received.Valid, 1);
    EXPECT_EQ(received.ID, 1);
    EXPECT_EQ(received.Code, 1234567);
    EXPECT_EQ(received.Call_Type, 0);
    EXPECT_EQ(received.Ring, 1);
    EXPECT_EQ(received.Name.text(), u"Al");
    // An empty city must read back as an empty text, with no padding left in it.
    EXPECT_EQ(received.City.text(), u"");
    EXPECT_EQ(received.MyFriend, 1);
    EXPECT_EQ(d.RxContacts[1].Valid, 0);

    EXPECT_EQ(d.preparedSms()[0].Valid, 1);
    EXPECT_EQ(d.preparedSms()[0].Context.text(), u"Hi");
    EXPECT_EQ(d.FM[0].Valid, 1);
    EXPECT_EQ(d.FM[0].Scan, 1);
    EXPECT_EQ(d.FM[0].RxFre, 87.5);

    EXPECT_EQ(d.Aprs.AprsTxFreq, 144.39);
    EXPECT_EQ(d.Aprs.DestAdd.text(), u"APRS");
    EXPECT_EQ(d.Aprs.SourceAdd.text(), u"N0CALL");
    EXPECT_EQ(d.Aprs.SourceId, 7);
    EXPECT_EQ(d.Aprs.GateAdd.text(), u"WIDE1-1");
    // The GPS table and icon are compared through raw(), not text().
    EXPECT_EQ(d.Aprs.GpsTable.raw(), u"/");
    EXPECT_EQ(d.Aprs.GpsIcon.raw(), u">");
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(FixtureFile, WritesTheSameBytesAgain)
{
    ASSERT_TRUE(loadFileData(ctx, ui, file, LoadMode::Quiet, true));
    // The image just read is written out under the Soft_German edition and code page 1252;
    // body.error explains a refusal.
    FileBodyResult body = setFileDataVer(*ctx.fileImage, {u"Soft_German", 1252});
    ASSERT_TRUE(body.ok()) << body.error;
    const auto written = dir / "written.rdt";
    ASSERT_TRUE(writeFileData(ui, written, body.body));
    // A file that cannot be read comes back as no bytes, which the size check below then rejects.
    const Bytes bytes = readFileBytes(written, MaxDataFileBytes).value_or(Bytes{});
    // The size is checked first so that the loop's index stays inside fixture. ASSERT stops the
    // loop at the first differing byte and reports its offset.
    ASSERT_EQ(bytes.size(), fixture.size());
    for (std::size_t i = 0; i < bytes.size(); ++i)
        ASSERT_EQ(bytes[i], fixture[i]) << "first difference at file offset " << i;
}

} // namespace
} // namespace qm
