#pragma once
// The one key filter of the dialogs' text boxes. A box's rule
// (program/record_form.h) judges the box's whole text after every edit:
// a typed key, a paste or a drop that would give a text the rule refuses
// changes nothing, and the box takes no more characters than the rule's
// length. Where the rule says so, Enter moves the focus to the next control
// instead of typing.

class QLineEdit;

namespace qm {

struct BoxRule;

// Puts the rule on the box, replacing one put there before.
void setBoxRule(QLineEdit& box, const BoxRule& rule);

} // namespace qm
