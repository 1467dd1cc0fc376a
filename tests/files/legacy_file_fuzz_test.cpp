// Damaged copies of valid older data files (counted with packed contacts,
// counted with plain ones, full): cut short and with bits flipped. Opening
// them must never crash or read out of bounds (the tests run under the
// address and undefined-behaviour sanitizers); a refused copy leaves the
// data sets, the file name and the progress window as they were.

#include "files/data_file.h"
#include "import/other_model_bodies.h"
#include "program/new_code_plug.h"
#include "support/legacy_files.h"
#include "support/program_folder.h"
#include "support/scripted_ui.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>

namespace qm {
namespace {

using Bytes = std::vector<std::uint8_t>;

class LegacyFileFuzz : public ::testing::TestWithParam<test::FormatFlagBytes> {
protected:
    LegacyFileFuzz()
    {
        initAllData(ctx);
        auto d = makeDataSet();
        test::fillLegacyCodePlug(*d, 17, 0.01);
        test::setFormatFlags(*d, GetParam());
        valid = test::legacyFileBytes(*d);
        ctx.curFileName = u"kept.rdt";
    }

    bool full() const { return GetParam()[4] != 1; }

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
        EXPECT_FALSE(ui.progressShown);
        EXPECT_EQ(ctx.curFileName, u"kept.rdt");
    }

    test::ProgramFolder folder;
    ProgramContext ctx{folder.path(), folder.config()};
    OtherModelBodies bodies;
    test::ScriptedUi ui;
    Bytes valid;
    std::filesystem::path damaged = folder / "damaged.dat";
    std::mt19937 rng{106};
    int opened = 0;
};

TEST_P(LegacyFileFuzz, CutShort)
{
    // Every row is needed, up to the last byte.
    const int copies = full() ? 6 : 40;
    for (int i = 0; i < copies; ++i)
        open(Bytes(valid.begin(), valid.begin() + static_cast<std::ptrdiff_t>(rng() % valid.size())));
    open(Bytes(valid.begin(), valid.end() - 1));
    EXPECT_EQ(opened, 0);
}

TEST_P(LegacyFileFuzz, BitsFlipped)
{
    // In the head's format flags and the count table, then anywhere, one to
    // three bits.
    const std::size_t flagsAt = 14 + 8192 + 399 + 1096 + 234;
    for (std::size_t at = flagsAt; at < flagsAt + 5; ++at)
        for (int bit = 0; bit < (full() ? 1 : 8); ++bit) {
            Bytes copy = valid;
            copy[at] ^= static_cast<std::uint8_t>(1 << bit);
            open(copy);
        }
    const int copies = full() ? 6 : 60;
    for (int i = 0; i < copies; ++i) {
        Bytes copy = valid;
        const std::size_t region = i % 2 == 0 ? std::min<std::size_t>(valid.size(), 12'644 + 400) : valid.size();
        for (int k = 0, n = 1 + static_cast<int>(rng() % 3); k < n; ++k)
            copy[rng() % region] ^= static_cast<std::uint8_t>(1 << (rng() % 8));
        open(copy);
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, LegacyFileFuzz,
                         ::testing::Values(test::CountedPacked, test::CountedPlain, test::Full),
                         [](const auto& info) {
                             return info.index == 0 ? "CountedPacked" : info.index == 1 ? "CountedPlain" : "Full";
                         });

} // namespace
} // namespace qm
