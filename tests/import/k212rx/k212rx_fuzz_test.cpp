// Damaged copies of valid K212RX data files, with packed and with plain
// contacts, and of record files in the count form (packed and plain) and
// the full form: cut short and with bits flipped. Opening them must never crash or read out of bounds (the tests run
// under the address and undefined-behaviour sanitizers); a refused copy
// leaves both data sets, the file name and the model's body fields as they
// were.

#include "files/data_file.h"
#include "files/other_data_files.h"
#include "import/other_model_bodies.h"
#include "program/new_code_plug.h"
#include "support/k212rx_files.h"
#include "support/k212rx_record_files.h"
#include "support/program_folder.h"
#include "support/scripted_ui.h"

#include <gtest/gtest.h>

#include <random>

namespace qm {
namespace {

using test::Bytes;

class DamagedFiles {
protected:
    DamagedFiles()
    {
        initAllData(ctx);
        ctx.curFileName = u"kept.rdt";
    }

    // Opens the copy; a refused one must have changed nothing.
    void open(const Bytes& copy)
    {
        test::writeBytes(damaged, copy);
        DataSet* working = ctx.working.get();
        DataSet* snapshot = ctx.fileImage.get();
        std::shared_ptr<const k212rx::Body> k212 = bodies.k212rx;
        ui.messages.clear();
        if (load(ctx, bodies, ui, damaged, true)) {
            ++opened;
            EXPECT_FALSE(ctx.noFileName);
        } else {
            EXPECT_EQ(ctx.working.get(), working);
            EXPECT_EQ(ctx.fileImage.get(), snapshot);
            EXPECT_EQ(bodies.k212rx, k212);
            EXPECT_FALSE(ui.messages.empty());
        }
        EXPECT_EQ(ctx.curFileName, u"kept.rdt");
    }

    void openFlipped(const std::vector<std::size_t>& places)
    {
        for (std::size_t at : places) {
            Bytes copy = valid;
            copy[at] ^= static_cast<std::uint8_t>(1u << (rng() % 8));
            open(copy);
        }
    }

    // The body cut to n bytes, in a container that fits it.
    Bytes withBodyCut(std::size_t n) const
    {
        Bytes copy(valid.begin(), valid.begin() + 9 + static_cast<std::ptrdiff_t>(n));
        copy.insert(copy.end(), valid.begin(), valid.begin() + 5);
        test::setBodyLength(copy, n);
        return copy;
    }

    test::ProgramFolder folder;
    ProgramContext ctx{folder.path(), folder.config()};
    OtherModelBodies bodies;
    test::ScriptedUi ui;
    Bytes valid;
    std::filesystem::path damaged = folder / "damaged.rdt";
    std::mt19937 rng{2124};
    int opened = 0;
    DataFileLoader load = &openFileData;
};

class K212RxFuzz : public DamagedFiles, public ::testing::TestWithParam<std::int16_t> {
protected:
    K212RxFuzz()
    {
        auto body = test::randomK212Body(31, 0.02);
        for (int i = 0; i < 20; ++i)
            body->Contacts[static_cast<std::size_t>(i * 3)] = test::numberedContact(i * 3);
        std::vector<ContactData> received;
        for (int i = 0; i < 12; ++i)
            received.push_back(test::numberedContact(i));
        valid = test::k212DataFile(*body, 1244, GetParam(), {received});
    }
};

TEST_P(K212RxFuzz, CutShort)
{
    // The container's length check refuses every cut copy.
    for (std::size_t n = 0; n < valid.size(); n += 1 + valid.size() / 400)
        open(Bytes(valid.begin(), valid.begin() + static_cast<std::ptrdiff_t>(n)));
    EXPECT_EQ(opened, 0);

    // Cut bodies in a container that fits them: the body reader refuses them.
    std::size_t body = valid.size() - 14;
    for (int i = 0; i < 30; ++i)
        open(withBodyCut(rng() % body));
    EXPECT_EQ(opened, 0);
}

TEST_P(K212RxFuzz, BitsFlipped)
{
    // Flips in the head, the length and the first blocks, then anywhere.
    std::vector<std::size_t> places;
    for (std::size_t at = 0; at < 64; ++at)
        places.push_back(at);
    for (int i = 0; i < 60; ++i)
        places.push_back(rng() % valid.size());
    openFlipped(places);
    // Some flips only change a value: those copies open.
    EXPECT_GT(opened, 0);
}

INSTANTIATE_TEST_SUITE_P(ContactForms, K212RxFuzz, ::testing::Values(std::int16_t{0}, std::int16_t{1}),
                         [](const auto& info) { return info.param ? "packed" : "plain"; });

enum class RecordForm { CountPacked, CountPlain, Full };

std::string formName(RecordForm form)
{
    switch (form) {
    case RecordForm::CountPacked:
        return "count_packed";
    case RecordForm::CountPlain:
        return "count_plain";
    case RecordForm::Full:
        break;
    }
    return "full";
}

class K212RxRecordFuzz : public DamagedFiles, public ::testing::TestWithParam<RecordForm> {
protected:
    K212RxRecordFuzz()
    {
        // What the loader of unversioned files calls for a K212RX head.
        load = otherModelReaders().front().loadRecordFile;
        auto body = std::make_unique<k212rx::Body>();
        body->Head.Model.assign(u"K212RXP");
        body->Head.Version.assign(u"V101");
        k212rx::record_file::Image image(*body);
        bool counted = GetParam() != RecordForm::Full;
        image.flags.countForm = counted ? 1 : 0;
        image.flags.contactsPacked = image.flags.receivedPacked = GetParam() == RecordForm::CountPacked ? 1 : 0;
        image.flags.groupForm = 0;
        for (int i = 0; i < 6; ++i) {
            auto slot = static_cast<std::size_t>(i);
            body->Channels[slot].ID = static_cast<std::int16_t>(i * 3 + 1);
            body->Channels[slot].Valid = 1;
            body->Channels[slot].RX_Fre = 435;
            body->Zones[slot].ID = static_cast<std::int16_t>(i + 1);
            body->Zones[slot].Valid = 1;
            body->Zones[slot].CHs = 1;
            body->Contacts[slot] = test::numberedContact(i * 5);
            body->GroupLists[slot].ID = static_cast<std::int16_t>(i + 1);
            body->GroupLists[slot].Valid = 1;
            body->GroupLists[slot].G_Count = 2;
            image.received.push_back(test::numberedContact(i));
        }
        for (int entry : {0, 2, 5, 6, 16})
            image.counts[static_cast<std::size_t>(entry)] = 6;
        image.friends = {1, 4};
        valid = test::k212RecordFile(image);
        lists = test::k212RecordListsAt();
    }

    std::size_t lists = 0;
};

TEST_P(K212RxRecordFuzz, CutShortAndBitsFlipped)
{
    // The full form is long: a few copies of it.
    const int copies = GetParam() == RecordForm::Full ? 4 : 40;
    for (int i = 0; i < copies; ++i)
        open(Bytes(valid.begin(), valid.begin() + static_cast<std::ptrdiff_t>(rng() % valid.size())));
    EXPECT_EQ(opened, 0);

    // Flips in the head's texts and flags, the first lists, then anywhere.
    std::vector<std::size_t> places;
    for (std::size_t at = 0; at < 14; ++at)
        places.push_back(at);
    for (std::size_t at = 0; at < 5; ++at)
        places.push_back(k212rx::record_file::CurrentHead.flagsAt + at);
    for (int i = 0; i < copies; ++i)
        places.push_back(lists + rng() % std::min<std::size_t>(valid.size() - lists, 8'000));
    for (int i = 0; i < copies / 2; ++i)
        places.push_back(rng() % valid.size());
    openFlipped(places);
    EXPECT_GT(opened, 0);
}

INSTANTIATE_TEST_SUITE_P(Forms, K212RxRecordFuzz,
                         ::testing::Values(RecordForm::CountPacked, RecordForm::CountPlain, RecordForm::Full),
                         [](const auto& info) { return formName(info.param); });

} // namespace
} // namespace qm
