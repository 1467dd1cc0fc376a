// PLWQ7S data files through File > Open: whole files at versions on either
// side of the later gates, the reader's message of an address-book number
// of 0 shown once per load, and loads that fail and change nothing, the
// band included.

#include "import/plwq7s/plwq7s_family.h"
#include "support/model_file_fixture.h"
#include "support/plwq7s_files.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

using test::Bytes;

// Sets up one random body holding the shared records up to 199,999 and the fields later versions
// add (rec_only, zone 3, the friend flag on contact 199,999, the talker alias); open writes that
// body out at a chosen version and packing flag and loads it.
class Plwq7sFile : public test::ModelFileTest {
protected:
    Plwq7sFile() : ModelFileTest("plwq7s.rdt")
    {
        body = test::randomPlwq7sBody(7, 0.0);
        test::putSharedRecords(*body, 199'999);
        body->Channels[0].rec_only = 1;
        body->Zones[3].Valid = 1;
        body->Zones[3].CHs = 1;
        body->Zones[3].CH_Index[0] = 0;
        body->Zones[3].ZoneName.assign(u"Zone");
        body->RxContacts[199'999].Call_Type = 0;  // a private call: a friend
        body->RxContacts[199'999].MyFriend = 1;
        body->TxAlias.SctTxTalkAliasEn = 1;
    }

    // Writes *body as it stands at each call, so edits made to body between calls reach the next
    // file.
    bool open(int version = 1274, std::int16_t packFlag = 1)
    {
        return openFile(test::plwq7sDataFile(*body, version, packFlag));
    }

    std::unique_ptr<plwq7s::Body> body;
};

TEST_F(Plwq7sFile, OpensVersionsIntoTheCodePlug)
{
    // Versions on each side of the gates checked below: 1231 against 1253 for MyFriend, 1253
    // against 1269 for the alias, 1269 against 1274 for rec_only, with 1253 and 1274 each loaded
    // under both packing flags.
    const std::pair<int, std::int16_t> cases[] = {{1231, 1}, {1253, 0}, {1253, 1}, {1269, 1}, {1274, 1}, {1274, 0}};
    for (const auto& [version, packFlag] : cases) {
        SCOPED_TRACE(testing::Message() << "V" << version << ", packing flag " << packFlag);
        ASSERT_TRUE(open(version, packFlag)) << testing::PrintToString(ui.texts());
        expectSharedRecordsLoaded(199'999);
        const DataSet& w = *ctx.working;
        EXPECT_DOUBLE_EQ(w.Channels[0].RX_Fre, 435.0);
        EXPECT_EQ(w.Zones[3].ZoneName.text(), u"Zone");
        EXPECT_EQ(w.RxContacts[199'999].MyFriend, version > 1235 ? 1 : 0);
        EXPECT_EQ(w.TxAlias.SctTxTalkAliasEn, version > 1253 ? 1 : 0);
        // rec_only is checked in the kept model body, not in the working data set.
        const auto& kept = *bodies.plwq7s;
        EXPECT_EQ(kept.Channels[0].rec_only, version > 1272 ? 1 : 0);
    }
}

TEST_F(Plwq7sFile, AnAddressBookNumberOf0IsShownOncePerLoad)
{
    for (std::size_t i : {1u, 2u, 5u}) {
        body->AddressBook[i].Valid = 1;
        body->AddressBook[i].Num = 0;
        body->AddressBook[i].CBName.assign(u"Book");
    }
    // Loading twice gives the same two texts each time, so the list shown holds only one load's
    // messages, and the three entries of number 0 are reported once.
    for (int load = 0; load < 2; ++load) {
        ASSERT_TRUE(open()) << testing::PrintToString(ui.texts());
        EXPECT_EQ(ui.texts(), (std::vector<std::string>{"File_Get_Byte_Data_Str Error", "Load File OK"}));
    }
}

TEST_F(Plwq7sFile, FailedLoadsChangeNothing)
{
    ASSERT_TRUE(open());
    ctx.working->Channels[0].Name.assign(u"edited");
    // Keeps the model pointer, and the working set carries an edit, so a refused load that
    // replaced either would show.
    auto model = bodies.plwq7s;
    // Picks 6 when the loaded band is 5 and 5 otherwise, so every damaged file carries a band
    // other than the one loaded.
    body->Head.Band = static_cast<std::int16_t>(ctx.band.BandCode == 5 ? 6 : 5);

    const test::FileDamage cases[] = {
        {"a byte after the last field", test::addByteAfterLastField},
        {"a body cut short inside the keys", [](Bytes& f) { test::cutBodyShort(f, 245); }},
    };
    for (const test::FileDamage& c : cases) {
        // Each case damages a fresh copy of the whole V1274 file.
        Bytes file = test::plwq7sDataFile(*body, 1274);
        c.damage(file);
        expectRefused(file, c.what);
        // After each refused file the kept model is still the same object.
        EXPECT_EQ(bodies.plwq7s, model) << c.what;
    }
}

} // namespace
} // namespace qm
