/*
 * Drives a record form. load sets the caption and step buttons, shows the record and counts the
 * load. focusedBox_ holds the edit box in focus, or -1 for none. Entering another box leaves the
 * previous one first, and finishEditing closes the focused box before beforeStore runs.
 */
#include "program/record_dialog.h"

namespace qm {

void RecordModel::load(const DataSet& data, const RecordPosition& position)
{
    form_.setText(FormCaption, position.caption);
    form_.setEnabled(PrevButton, position.prevEnabled);
    form_.setEnabled(NextButton, position.nextEnabled);
    form_.setVisible(PrevButton, position.stepButtons);
    form_.setVisible(NextButton, position.stepButtons);
    show(data, position);
    ++loads_;
}

void RecordModel::finishEditing(StoreMove move)
{
    if (focusedBox_ >= 0)
        boxLeft(focusedBox_);
    beforeStore(move);
}

void RecordModel::focusAfterRefusal(int control)
{
    if (control >= 0)
        form_.requestFocus(control);
}

void RecordModel::enterBox(int control)
{
    if (focusedBox_ >= 0 && focusedBox_ != control)
        leaveBox(focusedBox_);
    focusedBox_ = control;
    boxEntered(control);
}

void RecordModel::leaveBox(int control)
{
    // Leaving a box that is not the focused one changes nothing.
    if (focusedBox_ != control)
        return;
    focusedBox_ = -1;
    boxLeft(control);
}

} // namespace qm
