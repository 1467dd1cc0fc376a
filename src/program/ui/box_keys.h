#pragma once
// The one key filter of the dialogs' text boxes. A box's filter judges the
// box's whole text after every edit, typed, pasted, dropped or put in by an
// input method alike: an edit that gives a text the filter refuses changes
// nothing, and the box takes no more characters than its length. Only typed
// keys see the rest: where the filter takes Enter, Enter types nothing and
// moves the focus on as Tab does (or runs the box's own Enter action), and
// where it asks for it Ctrl+C, Ctrl+V and Ctrl+X typed do nothing.
//
//     setBoxRule(box, rule);                                  // a record dialog's rule
//     setBoxFilter(box, {3, digitsOnly, true, true, true});   // up to 3 digits
//     setBoxFilter(cell, {6, toneChars, true, true, true, [&] { nextCell(); }});
//     setEnterKey(combo);                                     // Enter moves on

#include <functional>
#include <string>

class QLineEdit;
class QWidget;

namespace qm {

struct BoxRule;

struct BoxFilter {
    int maxLength = 0;  // characters; 0 for no limit
    // True when the box may hold the text; may rewrite it into the form the
    // box shows (capitals) without changing its length. None: any text.
    std::function<bool(std::u16string& text)> accepts;
    bool clipboardKeysOff = false;  // Ctrl+C, Ctrl+V and Ctrl+X typed do nothing
    bool selectsOnFocus = false;    // the whole text selected when the box gains the focus
    bool takesEnter = false;        // Enter types nothing and runs enter
    std::function<void()> enter;    // Enter's action; none: the focus moves on
};

// Puts the filter on the box, replacing one put there before.
void setBoxFilter(QLineEdit& box, BoxFilter filter);

// Puts a record dialog's box rule on the box, replacing one put there before.
void setBoxRule(QLineEdit& box, const BoxRule& rule);

// Enter in the control types nothing and runs enter; without it the focus
// moves on as with Tab.
void setEnterKey(QWidget& control, std::function<void()> enter = {});

} // namespace qm
