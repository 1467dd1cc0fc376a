#pragma once
// What a one-record dialog (the editor of one row of a list page) gives the
// edit frame it runs in, and what the frame offers its buttons.
//
// The frame (app/record_editing.h) owns the protocol every such dialog
// follows: it works on the current row of the list shown, loads the record
// into the dialog, and when Prev, Next or OK is pressed runs the store step:
//   1. checkKeyField()    the key field's own checks, once more;
//   2. keyField()         read and cleaned;
//   3. an empty key marks the record unused (never a VFO row); on to 6;
//   4. ownCheck(), then writeFields() puts the shown fields into the record
//      and the frame's uniqueness checks for the list run on it; the first
//      check that fails shows its message, the record is put back as it
//      was and the dialog stays on it (no upkeep, no move);
//   5. a nameless record of a named list gets the list's default name, and
//      the record is marked in use;
//   6. the list's reference upkeep, then the grids it left out of date;
//   7. Prev and Next repaint the row and load the neighbouring row, OK
//      closes the dialog.
// Prev, Next and OK always store the shown values; Cancel closes without
// storing.
//
// A dialog registers with the main window for its list type
// (RecordEditors::setEditor) and is made anew each time a row is opened.

#include "codeplug/data_set.h"
#include "common/language_keys.h"

#include <optional>
#include <string>

namespace qm {

// The button that stores the record, and where the dialog goes after it.
enum class StoreMove { Ok = 0, Prev = 1, Next = 2 };

// The row a dialog shows, as the frame loads it.
struct RecordPosition {
    int listType = 0;
    int row = 0;          // 1-based row of the list (received contacts: of the page shown)
    int recordIndex = 0;  // the record's index in its list
    std::u16string caption;
    bool prevEnabled = false;
    bool nextEnabled = false;
};

// The frame as a dialog's buttons see it.
class RecordEditFrame {
public:
    virtual ~RecordEditFrame() = default;
    // Prev, Next and OK: the store step, then the move.
    virtual void store(StoreMove move) = 0;
};

class RecordDialog {
public:
    virtual ~RecordDialog() = default;

    // Shows the dialog and returns when it has closed (OK or Cancel). Its
    // Prev, Next and OK buttons call frame.store.
    virtual void exec(RecordEditFrame& frame) = 0;
    // Closes the dialog after OK stored the record.
    virtual void close() = 0;

    // Loading: caption and Prev/Next from the position, the choice lists,
    // the record's fields (texts cleaned). Runs when the dialog opens and
    // again after every Prev or Next.
    virtual void load(const DataSet& data, const RecordPosition& position) = 0;

    // Store step 1: the checks the key field runs when it loses the focus.
    virtual void checkKeyField() {}
    // Store step 2: the key field's text (the name, the ID number, the
    // number, the frequency); empty marks the record unused.
    virtual std::u16string keyField() const = 0;
    // Store step 4: the dialog's own checks, before its fields are written,
    // on the data as it stands; the message of the first that fails.
    virtual std::optional<LangKey> ownCheck(const DataSet& data, int recordIndex) const
    {
        (void)data;
        (void)recordIndex;
        return std::nullopt;
    }
    // Store step 4: the shown fields into the record, each text followed by
    // a NUL and padded with blanks. The frame marks the record in use.
    virtual void writeFields(DataSet& data, int recordIndex) = 0;
};

} // namespace qm
