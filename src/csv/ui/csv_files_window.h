#pragma once
// What the import window "Frm_Import" and the export window "Frm_Export"
// share: one row per list kind (a button with the kind's caption, which
// chooses a file, and the file's box), in a frame that scrolls, then the
// list-file button, the start button and the close button.

#include "csv/list_kinds.h"
#include "program/program_lang_texts.h"

#include <QDialog>

#include <array>
#include <optional>
#include <string>

class QLineEdit;
class QPushButton;

namespace qm {

struct ProgramContext;
class HelpTipRequests;

namespace csv {

class CsvFilesWindow : public QDialog {
    Q_OBJECT
public:
    // The file boxes' texts, by list kind.
    std::array<std::u16string, ListKindCount> chosenFiles() const;

    // The names and captions of a window of this kind.
    struct Design {
        const char* windowName;    // "Frm_Import"
        LangKey caption;
        const char* kindButtonName; // "CommandButton1": buttons "CommandButton1_0" .. "_22"
        LangKey listCaption;
        const char* startName;      // "Command_Import"
        LangKey startCaption;
    };

protected:
    CsvFilesWindow(ProgramContext& ctx, HelpTipRequests& tips, const Design& design, QWidget* parent);

    // The kind's button chooses a file: the new box text, or nothing.
    virtual std::optional<std::u16string> chooseFile(int kind) = 0;

    // Runs an operation with every button off, so that no second run
    // starts meanwhile.
    template <class Operation>
    auto whileRunning(Operation operation)
    {
        setButtonsEnabled(false);
        auto result = operation();
        setButtonsEnabled(true);
        return result;
    }

    ProgramContext& ctx_;
    ProgramLangTexts texts_;
    QPushButton* listButton_ = nullptr;
    QPushButton* startButton_ = nullptr;

private:
    void setButtonsEnabled(bool enabled);

    std::array<QPushButton*, ListKindCount> kindButtons_{};
    std::array<QLineEdit*, ListKindCount> boxes_{};
    QPushButton* closeButton_ = nullptr;
};

} // namespace csv
} // namespace qm
