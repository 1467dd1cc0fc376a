#pragma once
// The frame every one-record dialog runs in (the protocol is described
// with the dialog interface, program/record_dialog.h), and the registry that
// opens a grid row in the dialog of its list type.

#include "codeplug/list_type.h"
#include "program/record_dialog.h"

#include <array>
#include <functional>
#include <memory>

namespace qm {

struct ProgramContext;
class GridView;
class UserInterface;

// One opening of a dialog: from the row it was opened on until OK or
// Cancel. The row moves with Prev and Next (the edit state's current row
// of the list type).
class RecordEditSession final : public RecordEditFrame {
public:
    RecordEditSession(ProgramContext& ctx, UserInterface& ui, GridView& grids, RecordDialog& dialog, int listType);

    // Loads the current row and shows the dialog until it closes.
    void run();
    // The store step and the move (Prev, Next, OK).
    void store(StoreMove move) override;

    // The current row as the dialog shows it.
    RecordPosition position() const;

private:
    int row() const;
    // A check refused the store: the focus to its box, then its message.
    void refuse(const Refusal& refusal);
    // Steps 4 and 5: false, with the record as it was, when a check failed.
    bool storeFields(int index);
    void load();

    ProgramContext& ctx_;
    UserInterface& ui_;
    GridView& grids_;
    RecordDialog& dialog_;
    int listType_;
};

// A record that is no row of a list (the default channel template): the
// dialog shows it under the position's caption without Prev and Next. OK
// finishes the editing, hands the record to commit (which writes it where it
// belongs; no check, no upkeep) and closes; Cancel leaves everything as it
// was.
class LoneRecordSession final : public RecordEditFrame {
public:
    LoneRecordSession(const DataSet& data, RecordDialog& dialog, RecordPosition position,
                      std::function<void()> commit);

    // Loads the record and shows the dialog until it closes.
    void run();
    void store(StoreMove move) override;

private:
    const DataSet& data_;
    RecordDialog& dialog_;
    RecordPosition position_;
    std::function<void()> commit_;
};

// The dialogs of the list types. A list type without one (and list type
// 14, which shows no list) opens nothing.
class RecordEditors {
public:
    using Factory = std::function<std::unique_ptr<RecordDialog>()>;

    RecordEditors(ProgramContext& ctx, UserInterface& ui, GridView& grids);

    void setEditor(int listType, Factory factory);
    bool hasEditor(int listType) const;

    // Double-click or Enter on a grid row: the row becomes the list type's
    // current row and opens in its dialog; when the dialog has closed, the
    // row it left current is repainted.
    void openRow(int listType, int row);

private:
    ProgramContext& ctx_;
    UserInterface& ui_;
    GridView& grids_;
    std::array<Factory, ListTypeCount> factories_;
};

} // namespace qm
