// A related model's file with one damaged node, family by family. A node
// the import cannot take is left out from the record it failed in on, and
// the load completes; a tree the K393RX or K414RXMK cannot build on from
// its received contacts loads what was built; a tree that cannot be built
// anywhere else refuses the file and changes nothing. What a completed
// load left out is said once, after the load, then what it brought into
// range.

#include "import/engine/load_road.h"
#include "import/k212rx/k212rx_family.h"
#include "import/k393rx/k393rx_family.h"
#include "import/k414rx/k414rx_family.h"
#include "import/k414rxmk/k414rxmk_family.h"
#include "import/pl_wq7/pl_wq7_family.h"
#include "import/plwq7s/plwq7s_family.h"
#include "import/wq900/wq900_family.h"
#include "platform/utf8.h"
#include "program/language.h"
#include "program/new_code_plug.h"
#include "support/program_folder.h"
#include "support/scripted_ui.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace qm {
namespace {

// A value the import cannot take. Of the data files' bodies only the
// K212RX's one-byte flags can hold such values (its row here); a record
// file's frequency, stored as it lies in memory, can be no number.
constexpr double NotANumber = std::numeric_limits<double>::quiet_NaN();

using Load = std::function<bool(ProgramContext&, UserInterface&)>;

// Converts a body of the family with three channels and a radio ID in use,
// an APRS text and the one damage, as the family's loader does once the
// body is read.
template <class Body>
Load damaged(const engine::FamilyRow& row, std::span<const engine::NodeRow<Body>> table,
             std::function<void(Body&)> damage)
{
    return [&row, table, damage](ProgramContext& ctx, UserInterface& ui) {
        auto body = makeMapped<Body>();
        body->Head.Model.assign(row.model);
        body->Head.Version.assign(u"V101");
        for (std::size_t i = 0; i < 3; ++i) {
            body->Channels[i].Valid = 1;
            body->Channels[i].RX_Fre = 435.0;
        }
        body->RadioIDs[0].Valid = 1;
        body->Aprs.AprsTxText.assign(u"file");
        damage(*body);
        std::shared_ptr<const Body> kept;
        return engine::convertAndCommit(ctx, ui, row, table, std::move(body), kept, engine::CarriesAll);
    };
}

class LeftOutNodes : public ::testing::Test {
protected:
    LeftOutNodes()
    {
        initAllData(ctx);
        DataSet& w = *ctx.working;
        w.Aprs.AprsTxText.assign(u"kept");
        w.RoamChannels[1].Valid = 1;
        w.RoamChannels[1].RX_Freq = 440.0;
        w.Globe.Tone2.Inf[3].FirstTone = 2000.0;
        opened = std::make_unique<DataSet>(w);
    }

    // The data open before each load: what the file does not reach keeps it.
    void openData()
    {
        *ctx.working = *opened;
        *ctx.fileImage = *opened;
        ctx.noFileName = true;
    }

    std::string text(LangKey key) const { return toUtf8(getLangText(ctx, key)); }

    test::ProgramFolder folder;
    ProgramContext ctx{folder.path(), folder.config()};
    test::ScriptedUi ui;
    std::unique_ptr<DataSet> opened;
};

TEST_F(LeftOutNodes, OneDamagedNodePerFamily)
{
    const std::string tooManyMembers = ": a member count of 65 is more than the 64 members a record holds";
    struct Case {
        const char* what;
        Load load;
        std::vector<std::string> leftOut;  // empty: the file is refused
        std::function<void(const DataSet&)> check;
    };
    const Case cases[] = {
        {"K212RX: a flag beyond its byte",
         damaged<k212rx::Body>(k212rx::familyRow, k212rx::treeTable(),
                               [](auto& b) {
                                   b.Option.TOT = 5;
                                   b.Flags.KeyVoiceSet = 16;
                                   b.OptionEx.StartChUse = 1;
                               }),
         {"Option, KeyVoiceSet \"16\": the flag's value does not fit its flag byte"},
         [](const DataSet& w) {
             EXPECT_EQ(w.Globe.Option.TOT, 5);      // before the flag
             EXPECT_EQ(w.OptionEx.StartChUse, 0);   // after it: as it was
             EXPECT_EQ(w.Channels[2].Valid, 1);     // the next top-level nodes
         }},
        {"PL-WQ7: a channel's frequency no number",
         damaged<pl_wq7::Body>(pl_wq7::familyRow, pl_wq7::treeTable(),
                               [](auto& b) { b.Channels[1].RX_Fre = NotANumber; }),
         {"Channel, RX_Fre \"nan\": the value is not a number"},
         [](const DataSet& w) {
             EXPECT_EQ(w.Channels[0].Valid, 1);
             EXPECT_EQ(w.Channels[1].Valid, 0);
             EXPECT_EQ(w.Channels[2].Valid, 0);
             EXPECT_EQ(w.RadioIDs[0].Valid, 1);
             EXPECT_EQ(w.Aprs.AprsTxText.text(), u"file");
         }},
        {"PLWQ7S: an FM frequency no number",
         damaged<plwq7s::Body>(plwq7s::familyRow, plwq7s::treeTable(),
                               [](auto& b) {
                                   for (FMData& fm : std::span(b.FM).first(3)) {
                                       fm.Valid = 1;
                                       fm.RxFre = 100.0;
                                   }
                                   b.FM[1].RxFre = NotANumber;
                               }),
         {"FMDadas, RxFre \"nan\": the value is not a number"},
         [](const DataSet& w) {
             EXPECT_EQ(w.FM[0].Valid, 1);
             EXPECT_EQ(w.FM[1].Valid, 0);
             EXPECT_EQ(w.FM[2].Valid, 0);
             EXPECT_EQ(w.Channels[2].Valid, 1);
             EXPECT_EQ(w.Aprs.AprsTxText.text(), u"file");
         }},
        {"WQ900: a roaming channel's frequency no number",
         damaged<wq900::Body>(wq900::familyRow, wq900::treeTable(),
                              [](auto& b) {
                                  b.RoamChannels[0].Valid = 1;
                                  b.RoamChannels[0].RX_Freq = 430.0;
                                  b.RoamChannels[1].Valid = 1;
                                  b.RoamChannels[1].RX_Freq = NotANumber;
                              }),
         {"Wander_CHs, RX_Freq \"nan\": the value is not a number"},
         [](const DataSet& w) {
             EXPECT_EQ(w.RoamChannels[0].RX_Freq, 430.0);
             EXPECT_EQ(w.RoamChannels[1].RX_Freq, 440.0);  // the list is not cleared: as it was
             EXPECT_EQ(w.Aprs.AprsTxText.text(), u"file");
         }},
        {"K414RX: a 2-tone entry's tone no number",
         damaged<k414rx::Body>(k414rx::familyRow, k414rx::treeTable(),
                               [](auto& b) {
                                   b.Tone2.Inf[2].FirstTone = 1000.0;
                                   b.Tone2.Inf[3].FirstTone = NotANumber;
                               }),
         {"2Tone, FirstTone \"nan\": the value is not a number"},
         [](const DataSet& w) {
             EXPECT_EQ(w.Globe.Tone2.Inf[2].FirstTone, 1000.0);
             EXPECT_EQ(w.Globe.Tone2.Inf[3].FirstTone, 2000.0);
             EXPECT_EQ(w.Channels[2].Valid, 1);
         }},
        {"K414RX: a receive group list of 65 members",
         damaged<k414rx::Body>(k414rx::familyRow, k414rx::treeTable(),
                               [](auto& b) {
                                   b.GroupLists[0].Valid = 1;
                                   b.GroupLists[0].G_Count = 65;
                               }),
         {},
         nullptr},
        {"K393RX: a receive group list of 65 members",
         damaged<k393rx::Body>(k393rx::familyRow, k393rx::treeTable(),
                               [](auto& b) {
                                   for (GCallData& g : std::span(b.GroupLists).first(3))
                                       g.Valid = 1;
                                   b.GroupLists[0].G_Count = 1;
                                   b.GroupLists[0].ContactID[0] = 5;
                                   b.GroupLists[1].G_Count = 65;
                               }),
         {"GCall_List, GCall \"1\"" + tooManyMembers, "EMG_Codes", "AutoRepFreqs", "Tone2_Decodes",
          "Opt_ToneTip", "GpsExampleText", "Wander_CHs", "RomaZones", "APRS"},
         [](const DataSet& w) {
             EXPECT_EQ(w.GroupLists[0].Valid, 1);
             EXPECT_EQ(w.GroupLists[0].G_Count, 1);
             EXPECT_EQ(w.GroupLists[0].ContactID[0], 5);
             EXPECT_EQ(w.GroupLists[1].Valid, 0);
             EXPECT_EQ(w.GroupLists[2].Valid, 0);
             EXPECT_EQ(w.Channels[2].Valid, 1);
             EXPECT_EQ(w.Aprs.AprsTxText.text(), u"kept");
         }},
        {"K393RX: a zone of 251 members",
         damaged<k393rx::Body>(k393rx::familyRow, k393rx::treeTable(),
                               [](auto& b) {
                                   b.Zones[0].Valid = 1;
                                   b.Zones[0].CHs = 251;
                               }),
         {},
         nullptr},
        {"K414RXMK: a roaming zone of 65 members",
         damaged<k414rxmk::Body>(k414rxmk::familyRow, k414rxmk::treeTable(),
                                 [](auto& b) {
                                     b.RoamZones[0].Valid = 1;
                                     b.RoamZones[0].Name.assign(u"first");
                                     b.RoamZones[2].Valid = 1;
                                     b.RoamZones[2].RomaCH_Count = 65;
                                 }),
         {"RomaZones, RomaZone \"2\"" + tooManyMembers, "APRS"},
         [](const DataSet& w) {
             EXPECT_EQ(w.RoamZones[0].Name.text(), u"first");
             EXPECT_EQ(w.RoamZones[2].Valid, 0);
             EXPECT_EQ(w.Aprs.AprsTxText.text(), u"kept");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openData();
        ui.messages.clear();
        bool loaded = c.load(ctx, ui);
        if (c.leftOut.empty()) {
            EXPECT_FALSE(loaded);
            EXPECT_EQ(ui.texts(), std::vector<std::string>{text(langKey(99113))});
            EXPECT_TRUE(*ctx.working == *opened);
            EXPECT_TRUE(*ctx.fileImage == *opened);
            EXPECT_TRUE(ctx.noFileName);
            continue;
        }
        EXPECT_TRUE(loaded) << testing::PrintToString(ui.texts());
        if (!loaded)
            continue;
        std::string shown = text(langKey(302535));
        for (const std::string& line : c.leftOut)
            shown += "\r\n" + line;
        EXPECT_EQ(ui.texts(), std::vector<std::string>{shown});
        c.check(*ctx.working);
        EXPECT_FALSE(ctx.noFileName);
    }
}

// A value the radio cannot take is brought into range, and the load says
// so after what it left out.
TEST_F(LeftOutNodes, WhatTheLoadBroughtIntoRangeFollowsWhatItLeftOut)
{
    openData();
    Load load = damaged<k414rx::Body>(k414rx::familyRow, k414rx::treeTable(), [](auto& b) {
        b.Channels[1].Power = 7;  // the radio holds two bits
        b.Tone2.Inf[3].FirstTone = NotANumber;
    });
    ASSERT_TRUE(load(ctx, ui));
    EXPECT_EQ(ui.texts(), (std::vector<std::string>{
                              text(langKey(302535)) + "\r\n2Tone, FirstTone \"nan\": the value is not a number",
                              text(langKey(302534)) + "\r\nchannels: Power"}));
    EXPECT_EQ(ctx.working->Channels[1].Power, 3);
}

} // namespace
} // namespace qm
