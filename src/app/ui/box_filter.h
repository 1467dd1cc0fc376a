#pragma once
// The key filter of the settings windows' text boxes and choice lists. A
// box's rule judges its whole text after every edit, typed, pasted, dropped
// or put in by an input method alike: an edit that gives a text the rule
// refuses changes nothing, and the box takes no more characters than its
// length. Only typed keys see the rest: Enter types nothing and moves the
// focus on as Tab does (or runs the box's own Enter action), and where the
// box asks for it Ctrl+C, Ctrl+V and Ctrl+X do nothing. A filtered box
// selects its whole text when it gains the focus.
//
//     setBoxFilter(box, {3, digitsOnly});                    // up to 3 digits
//     setBoxFilter(cell, {6, toneChars, true, [&] { nextCell(); }});
//     setEnterKey(combo);                                    // Enter moves on

#include <functional>
#include <string>

class QLineEdit;
class QWidget;

namespace qm {

struct BoxFilter {
    int maxLength = 0;  // characters; 0 for no limit
    // True when the box may hold the text; may rewrite it into the form the
    // box shows (capitals) without changing its length. None: any text.
    std::function<bool(std::u16string& text)> accepts;
    bool clipboardKeysOff = false;  // Ctrl+C, Ctrl+V and Ctrl+X typed do nothing
    std::function<void()> enter;    // Enter's action; none: the focus moves on
};

// Puts the filter on the box, replacing one put there before.
void setBoxFilter(QLineEdit& box, BoxFilter filter);

// Enter in the control types nothing and runs enter; without it the focus
// moves on as with Tab.
void setEnterKey(QWidget& control, std::function<void()> enter = {});

} // namespace qm
