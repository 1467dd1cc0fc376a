#pragma once
// Damaged copies of a valid data file of a related model: cut short and
// with bits flipped. Opening them must never crash or read out of bounds
// (the tests run under the address and undefined-behaviour sanitizers); a
// refused copy leaves both data sets, the file name and the models' body
// fields as they were. A family's test sets `valid` and calls cutShort()
// and flipBits().

#include "files/data_file.h"
#include "import/other_model_bodies.h"
#include "program/new_code_plug.h"
#include "support/model_files.h"
#include "support/program_folder.h"
#include "support/scripted_ui.h"

#include <gtest/gtest.h>

#include <random>

namespace qm::test {

class ModelFileFuzz : public ::testing::Test {
protected:
    ModelFileFuzz()
    {
        initAllData(ctx);
        ctx.curFileName = u"kept.rdt";
    }

    void open(const Bytes& copy)
    {
        writeBytes(damaged, copy);
        DataSet* working = ctx.working.get();
        DataSet* snapshot = ctx.fileImage.get();
        const OtherModelBodies before = bodies;
        ui.messages.clear();
        if (openFileData(ctx, bodies, ui, damaged, true)) {
            ++opened;
        } else {
            EXPECT_EQ(ctx.working.get(), working);
            EXPECT_EQ(ctx.fileImage.get(), snapshot);
            EXPECT_TRUE(bodies == before);
            EXPECT_FALSE(ui.messages.empty());
        }
        EXPECT_EQ(ctx.curFileName, u"kept.rdt");
    }

    // Thirty copies cut short at random places: none opens.
    void cutShort()
    {
        std::size_t body = valid.size() - 14;
        for (int i = 0; i < 30; ++i) {
            std::size_t n = rng() % body;
            Bytes copy(valid.begin(), valid.begin() + 9 + static_cast<std::ptrdiff_t>(n));
            copy.insert(copy.end(), valid.begin(), valid.begin() + 5);
            setBodyLength(copy, n);
            open(copy);
        }
        EXPECT_EQ(opened, 0);
    }

    // A bit flipped in each of the first 64 bytes and at 60 random places:
    // some copies still open.
    void flipBits()
    {
        std::vector<std::size_t> places;
        for (std::size_t at = 0; at < 64; ++at)
            places.push_back(at);
        for (int i = 0; i < 60; ++i)
            places.push_back(rng() % valid.size());
        for (std::size_t at : places) {
            Bytes copy = valid;
            copy[at] ^= static_cast<std::uint8_t>(1u << (rng() % 8));
            open(copy);
        }
        EXPECT_GT(opened, 0);
    }

    ProgramFolder folder;
    ProgramContext ctx{folder.path(), folder.config()};
    OtherModelBodies bodies;
    ScriptedUi ui;
    Bytes valid;
    std::filesystem::path damaged = folder / "damaged.rdt";
    std::mt19937 rng{7243};
    int opened = 0;
};

} // namespace qm::test
