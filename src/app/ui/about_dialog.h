#pragma once
// "frmAbout", the about box: the program's title, version, description and
// disclaimer; the communication log switch, which starts clear each time
// and takes effect with OK only; the system information; and the log
// viewer, once the program has one.

#include <QDialog>

#include <functional>
#include <string>

namespace qm {

struct ProgramContext;
class HelpTipRequests;
class UserInterface;

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    // showLog opens the communication log viewer; without it the button is
    // disabled.
    AboutDialog(ProgramContext& ctx, UserInterface& ui, HelpTipRequests& tips, std::function<void()> showLog,
                QWidget* parent = nullptr);
};

// What the system information button shows: the operating system, its
// kernel, the processor and the Qt version, one per line.
std::u16string systemInformationText(const ProgramContext& ctx);

} // namespace qm
