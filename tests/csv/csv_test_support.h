#pragma once
// What the CSV tests share: a program context with a default channel
// template, the texts that name their own keys ("T20085"), a scripted user
// interface and an import run over them; and two program contexts, one
// whose lists are exported and one the files are imported into.

#include "codeplug/default_channel.h"
#include "csv/cell_codec.h"
#include "csv/import_run.h"
#include "program/program_context.h"
#include "support/numbered_texts.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <string>

namespace qm::csv::test {

using qm::test::NumberedTexts;
using qm::test::T;

class CsvTest : public ::testing::Test {
protected:
    CsvTest() { initDefaultChannel(ctx.defaultChannel, ctx.band.Limits); }

    const Column& columnOf(int kind, int id, bool extended = false) const
    {
        const ListTable& table = *findListTable(kind);
        for (const Column& column : extended ? table.extendedColumns : table.columns) {
            if (column.id == id)
                return column;
        }
        ADD_FAILURE() << "kind " << kind << " has no column " << id;
        return table.columns.front();
    }

    // Stores one cell into the import copy's record index of the kind.
    bool store(int kind, int id, std::u16string_view cell, int index = 0, bool extended = false)
    {
        const Column& column = columnOf(kind, id, extended);
        CellTarget target{run.copies(), run.refs, kind, index, run.sameName};
        return storeCell(*findListTable(kind), column, columnTexts(column, texts), target, cell);
    }

    // The cell the export writes for the working data set's record index.
    std::u16string write(int kind, int id, int index = 0) const
    {
        const Column& column = columnOf(kind, id);
        CellSource source{*ctx.working, texts, index};
        return writeCell(*findListTable(kind), column, columnTexts(column, texts), source);
    }

    NumberedTexts texts;
    qm::test::ScriptedUi ui;
    ProgramContext ctx;
    ImportRun run{ctx, texts, ui};
};

// A source context whose lists are exported into files, a target context
// they are imported into, each with a default channel template.
struct SourceAndTarget {
    SourceAndTarget()
    {
        for (ProgramContext* ctx : {&source, &target})
            initDefaultChannel(ctx->defaultChannel, ctx->band.Limits);
    }

    NumberedTexts texts;
    qm::test::ScriptedUi ui;
    qm::test::TempDir dir;
    ProgramContext source;
    ProgramContext target;
};

} // namespace qm::csv::test
