// What an import completes must save and write: a number or switch cell of
// any list kind whose value lies outside what the radio takes either stops
// the import at that cell, with its place, or ends in data that the data
// file writer and the radio encoders accept.

#include "codeplug/default_channel.h"
#include "csv/csv_export.h"
#include "csv/csv_file_text.h"
#include "csv/csv_import.h"
#include "csv/csv_line.h"
#include "csv/relink/import_seams.h"
#include "platform/number_text.h"
#include "platform/utf8.h"
#include "program/new_code_plug.h"
#include "rich_code_plug.h"
#include "support/numbered_texts.h"
#include "support/save_and_write.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

namespace qm::csv {
namespace {

using qm::test::NumberedTexts;

// The texts of the tests; the place of a refused cell as "column n".
class PlaceTexts final : public LangTexts {
public:
    std::u16string text(LangKey key) const override
    {
        if (key.number() == 29106)
            return u"column %2";
        return NumberedTexts::named(key.number());
    }
};

class ImportedOutOfRange : public ::testing::Test {
protected:
    ImportedOutOfRange()
    {
        initDefaultChannel(source.defaultChannel, source.band.Limits);
        source.settings.user.sameName = 1;
        std::fill_n(source.settings.extendedOptions.begin(), 5, std::uint8_t{1});
        test::fillRichCodePlug(*source.working);
        target.settings.user.sameName = 1;
        initAllData(target);
    }

    // The kind's file as the export writes it: its header cells and the
    // cells of its first data line. The keys' files hold no data line: "1"
    // in every cell stands for one.
    std::pair<std::vector<std::u16string>, std::vector<std::u16string>> exported(int kind) const
    {
        std::u16string content = listFileContent(exportSourceOf(source, texts), kind);
        TextInMemory text(content);
        LineReader lines(text);
        std::u16string header, line;
        EXPECT_TRUE(lines.next(header));
        std::vector<std::u16string> headerCells, cells;
        splitCsvLine(header, headerCells);
        if (lines.next(line))
            splitCsvLine(line, cells);
        else
            cells.assign(headerCells.size(), u"1");
        return {headerCells, cells};
    }

    std::filesystem::path file(const std::vector<std::u16string>& header, const std::vector<std::u16string>& cells)
    {
        std::u16string content;
        for (const auto* line : {&header, &cells}) {
            for (std::size_t i = 0; i < line->size(); ++i) {
                if (i > 0)
                    content += u',';
                appendQuoted(content, (*line)[i]);
            }
            content += u"\r\n";
        }
        const std::filesystem::path path = dir / "list.csv";
        std::ofstream(path, std::ios::binary | std::ios::trunc) << encodeFileText(content, target.ansiCodePage);
        return path;
    }

    RunResult import(int kind, const std::filesystem::path& path)
    {
        ui.messages.clear();
        ChosenFiles chosen;
        chosen[static_cast<std::size_t>(kind)] = path.u16string();
        return importChosenFiles(run, chosen);
    }

    // A list file that names the kind's file.
    RunResult importList(int kind, const std::filesystem::path& path)
    {
        const std::filesystem::path list = dir / "set.LST";
        std::ofstream(list, std::ios::binary | std::ios::trunc)
            << "1\r\n" << kind << ",\"" << path.filename().string() << "\"\r\n";
        ui.messages.clear();
        return importListFile(run, list);
    }

    // The column of the cell the import stopped at, from 1; 0 when the
    // message names none.
    int refusedColumn() const
    {
        for (const auto& shown : ui.messages) {
            std::size_t at = shown.text.find(u"column ");
            if (at != std::u16string::npos)
                return static_cast<int>(parseNumber(shown.text.substr(at + 7)).value_or(0));
        }
        return 0;
    }

    PlaceTexts texts;
    qm::test::ScriptedUi ui;
    qm::test::TempDir dir;
    ProgramContext source;
    ProgramContext target;
    ImportRun run{target, texts, ui, importSeams()};
};

// Whether a column takes a number or a value text: all but the record
// number and the plain texts.
bool takesValue(const Column& column)
{
    return !std::holds_alternative<RecordNumberCell>(column.cell) && !std::holds_alternative<TextCell>(column.cell);
}

// The column a header cell names.
const Column* columnNamed(const ListTable& table, std::u16string_view cell, const LangTexts& texts)
{
    for (const Column& column : table.columns) {
        if (resolve(column.header.text, texts) == cell)
            return &column;
        for (const TextSpec& also : column.header.also) {
            if (!also.empty() && resolve(also, texts) == cell)
                return &column;
        }
    }
    return nullptr;
}

// Values beyond what most fields of the radio hold, scaled or not: below 0,
// a byte's largest, a 16-bit number's largest as tenths, the 32-bit
// largest.
const std::u16string_view OutOfRange[] = {u"-1", u"255", u"3276.7", u"2147483647"};

// Every value in every number and switch cell of the kind's exported line
// at once; a cell the import refuses gets its exported value back, and the
// line is imported again, until the import completes. What it completes
// must save and write.
TEST_F(ImportedOutOfRange, EveryNumberAndSwitchColumnOfEveryKind)
{
    for (int kind = 0; kind < ListKindCount; ++kind) {
        const ListTable& table = *findListTable(kind);
        const auto [header, exportedCells] = exported(kind);
        SCOPED_TRACE(testing::Message() << "kind " << kind);
        initAllData(target);
        ASSERT_EQ(import(kind, file(header, exportedCells)), RunResult::Completed) << "the exported line";
        EXPECT_EQ(qm::test::saveAndWriteFailures(target, *target.working), std::vector<std::string>{});

        std::vector<std::size_t> valueCells;
        for (std::size_t i = 0; i < header.size(); ++i) {
            const Column* column = columnNamed(table, header[i], texts);
            ASSERT_NE(column, nullptr) << toUtf8(header[i]);
            if (takesValue(*column))
                valueCells.push_back(i);
        }
        for (std::u16string_view value : OutOfRange) {
            SCOPED_TRACE(toUtf8(value));
            std::vector<std::u16string> cells = exportedCells;
            for (std::size_t i : valueCells)
                cells[i] = value;
            std::set<int> refused;
            RunResult result;
            while ((result = import(kind, file(header, cells))) == RunResult::Stopped) {
                int column = refusedColumn();
                ASSERT_TRUE(column > 0 && refused.insert(column).second) << toUtf8(ui.messages.at(0).text);
                cells.at(static_cast<std::size_t>(column - 1)) = exportedCells.at(static_cast<std::size_t>(column - 1));
            }
            EXPECT_EQ(qm::test::saveAndWriteFailures(target, *target.working), std::vector<std::string>{})
                << refused.size() << " of " << valueCells.size() << " cells refused";
        }
    }
}

// The cases found: a tone code with a letter that is no digit stops the
// import at its cell; switches and settings beyond their ranges, chosen
// one by one or through a list file, end in data that saves and writes.
TEST_F(ImportedOutOfRange, CodesAreRefusedAndSwitchesEndInRange)
{
    struct Case {
        const char* what;
        int kind;
        std::vector<std::pair<int, std::u16string>> cells;  // header text, value
        int refusedColumn;  // 0: completes
    };
    const Case cases[] = {
        {"a 5-tone code with a letter", KindFiveToneIds, {{60079, u"12X45"}}, 2},
        {"a DTMF code with a letter", KindDtmfIds, {{1602, u"12X4"}}, 2},
        {"APRS: receive objects 88", KindAprs, {{2999724, u"88"}}, 0},
        {"a channel: no roaming 115, receive only 105", KindChannels, {{20156, u"115"}, {19902, u"105"}}, 0},
    };
    for (bool listFile : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << (listFile ? ", by list file" : ""));
            auto [header, cells] = exported(c.kind);
            for (const auto& [number, value] : c.cells) {
                auto named = std::find(header.begin(), header.end(), NumberedTexts::named(number));
                ASSERT_NE(named, header.end());
                cells[static_cast<std::size_t>(named - header.begin())] = value;
            }
            const std::filesystem::path path = file(header, cells);
            initAllData(target);
            const auto before = std::make_unique<DataSet>(*target.working);
            RunResult result = listFile ? importList(c.kind, path) : import(c.kind, path);
            if (c.refusedColumn > 0) {
                EXPECT_EQ(result, RunResult::Stopped);
                EXPECT_EQ(refusedColumn(), c.refusedColumn);
                EXPECT_TRUE(*target.working == *before) << "the working data set stays as it was";
            } else {
                EXPECT_EQ(result, RunResult::Completed);
                EXPECT_EQ(qm::test::saveAndWriteFailures(target, *target.working), std::vector<std::string>{});
            }
        }
    }
}

} // namespace
} // namespace qm::csv
