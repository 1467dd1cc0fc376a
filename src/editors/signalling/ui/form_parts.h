#pragma once
// The pieces the signalling windows build their controls from and show
// their models with: captions, choice lists and text boxes named as the
// windows were designed ("ComboBox1_5"), help tags, and the showing of a
// model's rows, choices and texts without reporting them back as the
// user's changes.

#include "common/ui/qt_text.h"

#include <QString>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class QBoxLayout;
class QComboBox;
class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace qm {

struct ProgramContext;
struct TextRule;

// The key word of the control's help tip.
void setHelpTag(QWidget& control, std::u16string_view tag);

// A caption that ends next to its control.
QLabel* newCaption(std::u16string_view text, const QString& name);
// A drop-down list the user only picks from; Enter moves the focus on.
QComboBox* newChoice(const QString& name, std::u16string_view helpTag);
QLineEdit* newBox(const QString& name, std::u16string_view helpTag);

// The box takes what its rule admits; Enter runs enter or moves on.
// Boxes typed key by key (codes, tones, names) also ignore Ctrl+C, Ctrl+V
// and Ctrl+X typed.
void filterBox(QLineEdit& box, const TextRule& rule, bool clipboardKeysOff, std::function<void()> enter = {});

// The rows (given again only when they differ from those shown) and the
// chosen row; the list reports neither.
void showChoice(QComboBox& combo, const std::vector<std::u16string>& items, int chosen);
// The text, when it differs from the one shown; the box reports nothing.
void showText(QLineEdit& box, std::u16string_view text);

// "CommandOK" and "CommandCancel" at the end of the row, which lies in the
// dialog's layout already, in the current language; Cancel rejects the
// dialog. Enter presses neither: the boxes
// and lists use it to move on.
QPushButton& addOkCancel(QDialog& dialog, QBoxLayout& row, const ProgramContext& ctx);

} // namespace qm
