#pragma once
// The controls of a one-record dialog as its model keeps them, apart from
// any widget: captions, box texts, the rows of choice lists and the row
// chosen, ticks, and whether each control is enabled and shown. The model's
// rules read and change only this state; the dialog's window
// (program/ui/record_window.h) shows it and reports the user's changes
// back. Every change raises the control's revision, so the window re-shows
// only what changed, and the rows of a list are given to its widget again
// only when they were replaced.
//
// Controls are numbered: first the standard controls every record dialog
// has, then each dialog's own (from FirstOwnControl on).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

// The characters a text box takes. The rule judges the box's whole text
// after every edit, typed, pasted or dropped alike, so no way of editing
// gets round it.
enum class BoxChars : std::uint8_t {
    Any,
    Number,       // digits and "." (frequencies, tones)
    SignedWhole,  // digits and "-" (the frequency correction)
    Ascii,        // characters 0 to 127
    NoBar,        // every character but "|"
    Digits,       // digits only (radio IDs, numbers, a radius)
    Hex,          // hexadecimal digits; "a" to "f" are held in capitals (keys, codes)
};

struct BoxRule {
    BoxChars chars = BoxChars::Any;
    int maxLength = 0;          // characters; 0 for no limit
    bool enterMovesOn = false;  // Enter moves the focus to the next control and types nothing
    bool clipboardKeysOff = false;  // Ctrl+C, Ctrl+V and Ctrl+X typed do nothing

    bool operator==(const BoxRule&) const = default;
};

// True when a box of that rule may hold the text.
bool boxAccepts(const BoxRule& rule, std::u16string_view text);
// The text as a box of that rule holds it: hexadecimal letters in capitals.
std::u16string boxHeldText(const BoxRule& rule, std::u16string_view text);

enum class ControlKind : std::uint8_t {
    Caption,  // the dialog's caption
    Label,
    Panel,    // a frame that enables or hides its contents together; may have a caption
    Box,      // a text box
    Choice,   // a drop-down list
    Check,    // a check box
    Button,
};

struct FormControl {
    ControlKind kind = ControlKind::Label;
    std::u16string text;                // caption, or the text of a box
    std::vector<std::u16string> items;  // the rows of a choice list
    int index = -1;                     // the row chosen; -1 none
    bool checked = false;
    bool enabled = true;
    bool visible = true;
    bool concealed = false;             // a box that shows its text masked (a secret)
    BoxRule rule;
    std::uint32_t revision = 0;       // raised by every change
    std::uint32_t itemsRevision = 0;  // raised when the rows are replaced
};

// The control the model asks the window to put the focus on; the window
// acts on each request once.
struct FocusRequest {
    int control = -1;
    std::uint32_t serial = 0;  // raised by every request
};

// The controls every record dialog has; the dialog's own follow. The
// window gives OK and Cancel their captions and keeps them enabled.
enum StandardControl : int {
    FormCaption,
    PrevButton,
    NextButton,
    OkButton,
    CancelButton,
    FirstOwnControl,
};

class RecordForm {
public:
    // count: FirstOwnControl plus the dialog's own controls.
    explicit RecordForm(int count);

    int count() const { return static_cast<int>(controls_.size()); }
    const FormControl& operator[](int id) const { return controls_.at(static_cast<std::size_t>(id)); }

    // A control's kind and, for a box, its rule; set once when the model is made.
    void define(int id, ControlKind kind, BoxRule rule = {});

    void setText(int id, std::u16string_view text);
    // Replaces the rows; no row is chosen then.
    void setItems(int id, std::vector<std::u16string> items);
    // Chooses a row (-1 none; a row outside the list counts as none). True
    // when the choice changed.
    bool setIndex(int id, int index);
    // True when the tick changed.
    bool setChecked(int id, bool checked);
    void setEnabled(int id, bool enabled);
    void setVisible(int id, bool visible);
    void setConcealed(int id, bool concealed);
    // Asks for the focus on the control (a box a refused store names).
    void requestFocus(int id);
    const FocusRequest& focusRequest() const { return focus_; }

    // A name box's byte limit: when its text, without leading and trailing
    // blanks, takes more than maxBytes in the code page, it becomes that
    // text cut to maxBytes; a text within the limit stays as typed.
    void limitBytes(int id, int maxBytes, int codePage);

    // The text of the row chosen; empty when none is.
    std::u16string chosenText(int id) const;
    // The first row with that text; -1 when none has it.
    int findItem(int id, std::u16string_view text) const;

private:
    FormControl& changed(int id);

    std::vector<FormControl> controls_;
    std::uint32_t revision_ = 0;
    FocusRequest focus_;
};

} // namespace qm
