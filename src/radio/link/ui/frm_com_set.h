#pragma once
// "FrmComSet": the choice of the radio's serial port. The list holds every
// port found, by device path, with the saved port selected; every 3 s it
// looks again, and when the ports present changed it is rebuilt with the
// selection back on the saved port. OK keeps the choice (acceptPortChoice);
// Cancel keeps nothing.

#include <QDialog>

#include <functional>
#include <string>
#include <vector>

class QListWidget;
class QTimer;

namespace qm {

class HelpTipRequests;
struct ProgramContext;

class FrmComSet : public QDialog {
    Q_OBJECT
public:
    static constexpr int RefreshMs = 3000;
    using PortSource = std::function<std::vector<std::u16string>()>;

    // listPorts gives the ports present (listSerialPorts for the program).
    FrmComSet(ProgramContext& ctx, PortSource listPorts, HelpTipRequests* tips = nullptr, QWidget* parent = nullptr);

    // One look at the ports, as the timer takes every 3 s.
    void refresh();

private:
    void fill(std::vector<std::u16string> ports);
    void accept() override;

    ProgramContext& ctx_;
    PortSource listPorts_;
    std::vector<std::u16string> shown_;
    QListWidget* list_ = nullptr;
    QTimer* timer_ = nullptr;
};

} // namespace qm
