#pragma once
// Small routines every one-record dialog uses: the OK and Cancel captions,
// a caption placed left of its control, and a frame laid over a grid cell
// for editing that cell in place. And the loading of the program's small
// dialogs: their buttons, texts and help tips.

#include "program/ui/form_texts.h"

#include <optional>

class QBoxLayout;
class QCheckBox;
class QDialog;
class QPushButton;
class QTableView;
class QWidget;

namespace qm {

struct ProgramContext;
class HelpTipRequests;

// The captions of the dialog's buttons "CommandOK" and "CommandCancel".
void setOkCancelCaption(QWidget& form, const ProgramContext& ctx);

// Moves the caption so that it ends gapTwips left of its control (dialogs
// use 100), after language texts changed caption widths.
void alignLeftOf(QWidget& caption, const QWidget& target, int gapTwips);

// A new control of a dialog, named (its designed name, "Combo1_0" for item
// 0 of the array "Combo1") and showing the text of key, by its tag.
template <class Control>
Control* newControl(const QString& name, std::optional<LangKey> key = std::nullopt)
{
    auto* control = new Control;
    control->setObjectName(name);
    if (key)
        setLangTag(*control, *key);
    return control;
}

// A check box as wide as its caption and 350 twips more.
void fitCheckBox(QCheckBox& box);

// The buttons "CommandOK" and "CommandCancel" at the right end of the
// layout; Cancel closes the dialog, OK is the caller's.
QPushButton& addOkCancelButtons(QDialog& dialog, QBoxLayout& layout);

// The end of a small dialog's loading, once its controls exist: the texts
// of the current language by the tags of the window and its controls, the
// user-interface font, the OK and Cancel captions, and its help tips by its
// object name.
void loadDialogTexts(QWidget& dialog, const ProgramContext& ctx, HelpTipRequests& tips);

// Lays the frame over the grid's current cell and fits every control in it
// to the cell; a push button gets the cell's width and 400 twips of height,
// and the frame that height.
void moveFrameToGridCell(QWidget& frame, const QTableView& grid);

} // namespace qm
