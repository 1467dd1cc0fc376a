#pragma once
// "frmAbout", the about box: the program's title, version, description and
// disclaimer; the communication log switch, which starts clear each time
// and takes effect with OK only; the system information; and the
// communication log viewer.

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
    // showLog opens the communication log viewer over the box.
    AboutDialog(ProgramContext& ctx, UserInterface& ui, HelpTipRequests& tips,
                std::function<void(QWidget& parent)> showLog, QWidget* parent = nullptr);
};

// What the system information button shows: the operating system, its
// kernel, the processor and the Qt version, one per line.
std::u16string systemInformationText(const ProgramContext& ctx);

} // namespace qm
