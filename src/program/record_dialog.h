#pragma once
// The one-record dialogs: the editors of one row of a list page (channels,
// zones, scan lists, contacts, keys, ...), and the pattern every one of
// them is built on.
//
// Three parts, each with one job:
//
// 1. The edit frame (app/record_editing.h) owns the protocol. It works on
//    the current row of the list shown, has the model load the record, and
//    when Prev, Next or OK is pressed runs the store step:
//      1. finishEditing()  the leave rules of the box being edited, as if it
//                          had lost the focus, so a value confirmed with a
//                          key or pasted is never stored raw;
//      2. keepCheck()      a check that runs whatever the key field holds;
//         keyField()       read and cleaned;
//      3. an empty key marks the record unused (never a VFO row) and
//         writeUnused() clears what the dialog clears; on to 6;
//      4. ownCheck(), then writeFields() puts the shown fields into the
//         record and the frame's uniqueness checks for the list run on it;
//         the first check that fails refuses the store: the focus goes to
//         the box the check names (the model's nameBox() or numberBox()
//         for the frame's checks), its message shows (UserInterface, OK
//         only, no title), the record is put back as it was and the
//         dialog stays on it (no upkeep, no move);
//      5. a nameless record of a named list gets the list's default name,
//         and the record is marked in use;
//      6. the list's reference upkeep, then the grids it left out of date;
//      7. Prev and Next repaint the row and load the neighbouring row, OK
//         closes the dialog.
//    Prev, Next and OK always store the shown values; Cancel closes
//    without storing.
//
// 2. The model (RecordModel below, one per dialog, plain C++ in the
//    editor's folder, tested without widgets) holds the working copy of the
//    record and the state of every control (program/record_form.h). Its
//    load fills the working copy and shows it; its rules react to the
//    user's choices, ticks and texts and change the working copy and the
//    controls; writeFields copies the working copy back. Its rules are
//    data where the dialog's description is a table (which field a control
//    shows and how, what a choice enables). Choice lists whose rows come
//    from the code plug are built once per opening, in the first load: the
//    dialog is modal, so nothing they show changes while it is open;
//    only lists that depend on the record shown are rebuilt at each load.
//    A message the rules show goes through UserInterface.
//
// 3. The window (program/ui/record_window.h) is a thin Qt frame around
//    the dialog's widgets: it binds each widget to a control of the model,
//    re-shows what changed after every event, reports the user's choices,
//    ticks, texts, focus changes and button presses to the model, and
//    carries Prev, Next, OK and Cancel, the caption, the help tips and a
//    scroll area for screens too small for the dialog. Its text boxes go
//    through one key filter (program/ui/box_keys.h) that judges the whole
//    text after every edit by the box's rule, so paste and drop follow the
//    same rules as typing, and lets Enter move on where the rule says so.
//
// A dialog is the pair: a RecordDialog gives its model and runs its
// window. It registers with the main window for its list type
// (RecordEditors::setEditor) and is made anew each time a row is opened.

#include "codeplug/data_set.h"
#include "common/language_keys.h"
#include "program/record_form.h"

#include <optional>
#include <string>
#include <string_view>

namespace qm {

// The button that stores the record, and where the dialog goes after it.
enum class StoreMove { Ok = 0, Prev = 1, Next = 2 };

// The row a dialog shows, as the frame loads it.
struct RecordPosition {
    int listType = 0;
    int row = 0;          // 1-based row of the list (received contacts: of the page shown)
    int recordIndex = 0;  // the record's index in its list; -1 for a record of no list
    std::u16string caption;
    bool prevEnabled = false;
    bool nextEnabled = false;
    bool stepButtons = true;  // Prev and Next are shown
};

// A check that refused a store: its message, and the control the focus
// goes to (-1: the focus stays where it is).
struct Refusal {
    LangKey text;
    int control = -1;
};

// The frame as a dialog's buttons see it.
class RecordEditFrame {
public:
    virtual ~RecordEditFrame() = default;
    // Prev, Next and OK: the store step, then the move.
    virtual void store(StoreMove move) = 0;
};

class RecordModel {
public:
    // controlCount: FirstOwnControl plus the dialog's own controls.
    explicit RecordModel(int controlCount) : form_(controlCount) {}
    virtual ~RecordModel() = default;

    // ---- The record, as the edit frame asks for it ----

    // Loading: the caption and the step buttons from the position, then the
    // dialog's own show step. Runs when the dialog opens and again after
    // every Prev or Next.
    void load(const DataSet& data, const RecordPosition& position);
    // How many times the model loaded a record.
    int loads() const { return loads_; }
    // Store step 1: the leave rules of the box that has the focus, then what
    // the dialog does before every store.
    void finishEditing(StoreMove move);
    // Store step 2: the key field's text (the name, the ID number, the
    // number, the frequency); empty marks the record unused.
    virtual std::u16string keyField() const = 0;
    // Store step 2, before the key field decides: a check that guards the
    // record as stored (a record the list must keep in use); its refusal
    // ends the store step with nothing stored.
    virtual std::optional<Refusal> keepCheck(const DataSet& data, int recordIndex) const
    {
        (void)data;
        (void)recordIndex;
        return std::nullopt;
    }
    // Whether a key of blanks only keeps the record in use: then only an
    // empty key marks it unused, and a blank name is stored as it is,
    // without the list's default name.
    virtual bool blankKeyKeepsRecord() const { return false; }
    // Store step 3: what an empty key leaves of the record besides its
    // in-use mark; most dialogs leave every other field as it was.
    virtual void writeUnused(DataSet& data, int recordIndex)
    {
        (void)data;
        (void)recordIndex;
    }
    // Store step 4: the dialog's own checks in their order, before its
    // fields are written, on the data as it stands; the refusal of the
    // first that fails. A check that corrects a value instead (a value held
    // to its range) shows its message, corrects the box and goes on.
    virtual std::optional<Refusal> ownCheck(const DataSet& data, int recordIndex)
    {
        (void)data;
        (void)recordIndex;
        return std::nullopt;
    }
    // The boxes the frame's uniqueness checks put the focus on when they
    // refuse a store: the name's and the number's; -1 for none.
    virtual int nameBox() const { return -1; }
    virtual int numberBox() const { return -1; }
    // A refused store puts the focus on the control (-1: none).
    void focusAfterRefusal(int control);
    // Store step 4: the shown fields into the record, each text followed by
    // a NUL and padded with blanks. The frame marks the record in use.
    virtual void writeFields(DataSet& data, int recordIndex) = 0;

    // ---- The controls, as the window reports the user's actions ----

    const RecordForm& form() const { return form_; }
    // The user chose a row of a list, ticked or cleared a check box, edited
    // a box's text (each edit, before the box is left) or pressed a button.
    virtual void choose(int control, int index) { form_.setIndex(control, index); }
    virtual void tick(int control, bool checked) { form_.setChecked(control, checked); }
    virtual void editText(int control, std::u16string_view text) { form_.setText(control, text); }
    virtual void press(int control) { (void)control; }
    // A box gains or loses the focus. Leaving the box that has the focus
    // runs its leave rules (entering another box first leaves that one).
    void enterBox(int control);
    void leaveBox(int control);
    // Whether the control shows its help tip when it gains the focus.
    virtual bool tipOnFocus(int control) const
    {
        (void)control;
        return true;
    }

protected:
    virtual void show(const DataSet& data, const RecordPosition& position) = 0;
    virtual void boxEntered(int control) { (void)control; }
    virtual void boxLeft(int control) { (void)control; }
    // After the leave rules, before the store step goes on.
    virtual void beforeStore(StoreMove move) { (void)move; }

    RecordForm form_;

private:
    int focusedBox_ = -1;
    int loads_ = 0;
};

// One dialog: its model, and the window that shows it.
class RecordDialog {
public:
    virtual ~RecordDialog() = default;

    virtual RecordModel& model() = 0;
    // Shows the dialog and returns when it has closed (OK or Cancel). Its
    // Prev, Next and OK buttons call frame.store.
    virtual void exec(RecordEditFrame& frame) = 0;
    // Closes the dialog after OK stored the record.
    virtual void close() = 0;
};

} // namespace qm
