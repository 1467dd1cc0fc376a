// What opens must save and write: data files whose numbers lie outside the
// ranges the writer and the radio encoders accept open with them brought
// into range, say so, and the data then saves and writes.

#include "body_field_tables.h"

#include "files/body_writer.h"
#include "files/data_file.h"
#include "files/legacy_file.h"
#include "import/other_model_bodies.h"
#include "platform/file_io.h"
#include "program/language.h"
#include "program/new_code_plug.h"
#include "support/code_plugs.h"
#include "support/legacy_files.h"
#include "support/program_folder.h"
#include "support/save_and_write.h"
#include "support/scripted_ui.h"

#include <gtest/gtest.h>

#include <fstream>

namespace qm {
namespace {

using test::Bytes;
using test::SectionTable;
using test::Width;

class OpenedOutOfRange : public ::testing::Test {
protected:
    OpenedOutOfRange() { initAllData(ctx); }

    // Opens the bytes as a data file; checks that the open said which fields
    // it brought into range, then that it loaded the file. The lines that
    // named the fields.
    std::u16string open(const Bytes& bytes)
    {
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        ui.messages.clear();
        EXPECT_TRUE(openFileData(ctx, bodies, ui, path, false));
        const std::u16string heading = getLangText(ctx, langKey(302534)) + u"\r\n";
        if (ui.messages.size() != 2 || !ui.messages[0].text.starts_with(heading) ||
            ui.messages[1].text != u"Load File OK") {
            ADD_FAILURE() << testing::PrintToString(ui.texts());
            return {};
        }
        return ui.messages[0].text.substr(heading.size());
    }

    test::ProgramFolder folder;
    ProgramContext ctx{folder.path(), folder.config()};
    OtherModelBodies bodies;
    test::ScriptedUi ui;
    std::filesystem::path path = folder / "out of range.rdt";
};

// Bytes of a number field in one of two patterns: every byte FF (the
// largest value of 1 to 3 bytes, -1 in 4 bytes), or the largest positive
// value of the field's bytes. A field of 2 bytes holds at most 7F FF: a
// larger one is refused by the reader, not taken in.
std::uint8_t patternByte(bool allOnes, int byte, int bytes)
{
    bool top = byte == bytes - 1;
    return top && (bytes == 2 || !allOnes) ? 0x7F : 0xFF;
}

// A "V1299" file of every section's entry of the hand-written tables (plain
// contacts), every number field of the tables in the pattern.
TEST_F(OpenedOutOfRange, EveryNumberOfAnOwnFileAtTheEndOfItsBytes)
{
    auto data = makeDataSet();
    const std::vector<SectionTable> tables = test::bodySectionTables();
    for (const SectionTable& t : tables) {
        t.prepare(*data);
        for (const Width& f : t.fields)
            f.set(*data, f.bytes, 1);
    }
    data->Globe.Head = ctx.working->Globe.Head;
    const BodyWriteSettings plain{u"Soft_German", ctx.ansiCodePage};
    const Bytes body = writeBodySections(*data, plain, 1, 37).body;
    // Where each number field lies in the body, and its width.
    std::vector<std::pair<std::size_t, int>> numbers;
    for (const SectionTable& t : tables) {
        std::size_t at = writeBodySections(*data, plain, 1, t.section - 1).body.size() + t.framing.size();
        for (const Width& f : t.fields) {
            // A text takes letters; a number its first value, 1.
            if (f.varied && f.set(*data, f.bytes, 1) == 1)
                numbers.emplace_back(at, f.bytes);
            at += static_cast<std::size_t>(f.bytes);
        }
    }
    ASSERT_GT(numbers.size(), 400u);

    for (bool allOnes : {true, false}) {
        SCOPED_TRACE(allOnes ? "every byte FF" : "the largest positive values");
        Bytes patched = body;
        for (auto [at, bytes] : numbers) {
            for (int i = 0; i < bytes; ++i)
                patched.at(at + static_cast<std::size_t>(i)) = patternByte(allOnes, i, bytes);
        }
        ASSERT_TRUE(writeFileData(ui, path, patched));

        const std::u16string fitted = open(readFileBytes(path, MaxDataFileBytes).value());
        EXPECT_EQ(test::saveAndWriteFailures(ctx, *ctx.working), std::vector<std::string>{});
        // The repeater frequency of the issue: FF FF FF FF is -0.00001 MHz.
        if (allOnes) {
            EXPECT_EQ(ctx.working->OptionEx.AutoRepFreq3, 0.0);
            EXPECT_NE(fitted.find(u"\r\nfurther options: AutoRepFreq0, AutoRepFreq1, AutoRepFreq2, AutoRepFreq3"),
                      std::u16string::npos);
        }
    }
}

// An older file whose records hold random bytes, as its loader reads them
// (the counted layout, which holds every kind of record and setting, its
// contacts as plain records).
TEST_F(OpenedOutOfRange, RecordsOfRandomBytesInAnOlderFile)
{
    auto data = std::make_unique<DataSet>(*ctx.working);
    test::scrambleCodePlug(*data, 41);
    test::setFormatFlags(*data, test::CountedPlain);
    data->Globe.Head = ctx.working->Globe.Head;
    ASSERT_FALSE(test::saveAndWriteFailures(ctx, *data).empty());

    open(test::legacyFileBytes(*data));
    EXPECT_EQ(test::saveAndWriteFailures(ctx, *ctx.working), std::vector<std::string>{});
}

} // namespace
} // namespace qm
