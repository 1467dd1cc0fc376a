// Damaged copies of a valid data file: cut short and with bits flipped, in
// the container and in the body. Opening them must never crash or read out
// of bounds (the tests run under the address and undefined-behaviour
// sanitizers); a refused copy leaves the data sets and the file name as
// they were.
//
// Every open that reaches the body reader costs a copy and a reset of a
// whole data set, so those copies are fewer than the ones the container
// check refuses.

#include "files/data_file.h"
#include "import/other_model_bodies.h"
#include "platform/file_io.h"
#include "program/new_code_plug.h"
#include "support/code_plugs.h"
#include "support/program_folder.h"
#include "support/scripted_ui.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>

namespace qm {
namespace {

using Bytes = std::vector<std::uint8_t>;

class DataFileFuzz : public ::testing::Test {
protected:
    DataFileFuzz()
    {
        initAllData(ctx);
        DataSet& d = *ctx.working;
        for (int i = 0; i < 3; ++i) {
            d.Channels[i].Valid = 1;
            d.Channels[i].Name.assign(u"Channel");
            d.Zones[i].Valid = 1;
            d.Zones[i].CHs = 2;
            d.Zones[i].CH_Index[0] = 0;
            d.Zones[i].CH_Index[1] = static_cast<std::int16_t>(i + 1);
            d.GroupLists[i].Valid = 1;
            d.GroupLists[i].G_Count = 1;
            d.GroupLists[i].ContactID[0] = i;
            d.RoamChannels[i].Valid = 1;
            d.RoamZones[i].Valid = 1;
            d.RoamZones[i].RomaCH_Count = 1;
        }
        for (int i = 0; i < 20; ++i) {
            for (auto* list : {&d.Contacts[i], &d.RxContacts[i * 7]}) {
                list->Valid = 1;
                list->Name.assign(u"Contact");
                list->MyFriend = 1;
            }
        }
        ctx.curFileName = (folder / "valid.rdt").u16string();
        EXPECT_TRUE(saveFileData(ctx, ui));
        valid = readFileBytes(folder / "valid.rdt", MaxDataFileBytes).value();
        ctx.curFileName = u"kept.rdt";
    }

    // Opens the copy; a refused one must have changed nothing.
    void open(const Bytes& copy)
    {
        std::ofstream(damaged, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(copy.data()), static_cast<std::streamsize>(copy.size()));
        DataSet* working = ctx.working.get();
        DataSet* snapshot = ctx.fileImage.get();
        ui.messages.clear();
        if (openFileData(ctx, bodies, ui, damaged, true)) {
            ++opened;
        } else {
            EXPECT_EQ(ctx.working.get(), working);
            EXPECT_EQ(ctx.fileImage.get(), snapshot);
            EXPECT_FALSE(ui.messages.empty());
        }
        EXPECT_EQ(ctx.curFileName, u"kept.rdt");
    }

    // The body of `file` cut to n bytes, in a container that fits it.
    Bytes withBodyCut(std::size_t n) const
    {
        Bytes copy(valid.begin(), valid.begin() + 9 + static_cast<std::ptrdiff_t>(n));
        copy.insert(copy.end(), valid.begin(), valid.begin() + 5);
        for (int i = 0; i < 4; ++i)
            copy[5 + i] = static_cast<std::uint8_t>(n >> (8 * i));
        return copy;
    }

    Bytes flipped(std::size_t at, int bit) const
    {
        Bytes copy = valid;
        copy[at] ^= static_cast<std::uint8_t>(1 << bit);
        return copy;
    }

    test::ProgramFolder folder;
    ProgramContext ctx{folder.path(), folder.config()};
    OtherModelBodies bodies;
    test::ScriptedUi ui;
    Bytes valid;
    std::filesystem::path damaged = folder / "damaged.rdt";
    std::mt19937 rng{1299};
    int opened = 0;
};

TEST_F(DataFileFuzz, CutShort)
{
    // The container check refuses every cut copy.
    for (std::size_t n = 0; n < valid.size(); n += 1 + valid.size() / 2500)
        open(Bytes(valid.begin(), valid.begin() + static_cast<std::ptrdiff_t>(n)));
    EXPECT_EQ(opened, 0);

    // Cut bodies in a container that fits them: the body reader refuses them.
    std::size_t body = valid.size() - 14;
    for (int i = 0; i < 40; ++i)
        open(withBodyCut(rng() % body));
    EXPECT_EQ(opened, 0);
}

TEST_F(DataFileFuzz, BitsFlipped)
{
    // In the tag, the length, the header and the trailer.
    std::vector<std::size_t> container;
    for (std::size_t i = 0; i < 23; ++i)
        container.push_back(i);
    for (std::size_t i = valid.size() - 5; i < valid.size(); ++i)
        container.push_back(i);
    for (std::size_t at : container)
        for (int bit = 0; bit < 8; ++bit)
            open(flipped(at, bit));

    // Anywhere in the body, one to three bits.
    for (int i = 0; i < 60; ++i) {
        Bytes copy = valid;
        for (int k = 0, n = 1 + static_cast<int>(rng() % 3); k < n; ++k)
            copy[9 + rng() % (valid.size() - 14)] ^= static_cast<std::uint8_t>(1 << (rng() % 8));
        open(copy);
    }
}

} // namespace
} // namespace qm
