// The header and value texts in every language file that comes with the
// program: a file names each column of a kind with its own text, and each
// coded value of a column with its own text, so that a file read back
// finds the same columns and values.

#include "csv/cell_codec.h"
#include "csv/columns.h"
#include "platform/utf8.h"
#include "program/language.h"
#include "program/program_context.h"
#include "program/program_lang_texts.h"
#include "support/program_folder.h"

#include <gtest/gtest.h>

#include <map>

namespace qm::csv {
namespace {

// "text" names both a and b.
std::string clash(const std::u16string& text, int a, int b)
{
    return "\"" + toUtf8(text) + "\" names " + std::to_string(a) + " and " + std::to_string(b);
}

void expectDistinctHeaders(const LangTexts& texts, std::span<const Column> columns, const std::string& where)
{
    std::map<std::u16string, int> named;
    for (const Column& column : columns) {
        std::vector<TextSpec> specs{column.header.text};
        for (const TextSpec& also : column.header.also) {
            if (!also.empty())
                specs.push_back(also);
        }
        for (const TextSpec& spec : specs) {
            std::u16string text = resolve(spec, texts);
            EXPECT_FALSE(text.empty()) << where << ": column " << column.id;
            auto [it, added] = named.emplace(text, column.id);
            EXPECT_TRUE(added || it->second == column.id) << where << ": " << clash(text, it->second, column.id);
        }
    }
}

TEST(CsvLanguageTexts, HeadersOfAKindAndValuesOfAColumnDiffer)
{
    qm::test::ProgramFolder dir;
    ProgramContext ctx{dir.path(), dir.config()};
    for (std::string_view file : LanguageFiles) {
        ctx.settings.language.langFile = std::string(file);
        ProgramLangTexts texts(ctx);
        for (int kind = 0; kind < ListKindCount; ++kind) {
            const ListTable& table = *findListTable(kind);
            const std::string where = std::string(file) + ", kind " + std::to_string(kind);
            expectDistinctHeaders(texts, table.columns, where);
            if (!table.extendedColumns.empty())
                expectDistinctHeaders(texts, table.extendedColumns, where + " (extended header)");
            // The group lists' extended header is told by a mark that every
            // member column holds and no column of the written header.
            const std::u16string mark = texts.text(langKey(11515));
            for (const Column& column : table.extendedColumns) {
                bool marked = resolve(column.header.text, texts).find(mark) != std::u16string::npos;
                EXPECT_EQ(marked, column.id >= 2) << where << ", extended column " << column.id;
            }
            if (!table.extendedColumns.empty()) {
                for (const Column& column : table.columns)
                    EXPECT_EQ(resolve(column.header.text, texts).find(mark), std::u16string::npos) << where;
            }
            for (const Column& column : table.columns) {
                std::vector<std::u16string> values = columnTexts(column, texts).codes;
                for (std::size_t i = 0; i < values.size(); ++i) {
                    for (std::size_t j = i + 1; j < values.size(); ++j)
                        EXPECT_NE(values[i], values[j])
                            << where << ", column " << column.id << ": \"" << toUtf8(values[i]) << "\" twice";
                }
            }
        }
    }
}

} // namespace
} // namespace qm::csv
