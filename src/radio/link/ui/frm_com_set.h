#pragma once
// "FrmComSet": the choice of the radio's serial port. The port box lists
// every port found, by device path, and shows the saved port, listed or
// not; another path may be typed. Every 3 s it looks again, and when the
// ports present changed the list is rebuilt and the box goes back to the
// saved port. OK keeps the port in the box (acceptPortChoice); Cancel keeps
// nothing.

#include <QDialog>

#include <functional>
#include <string>
#include <vector>

class QTimer;

namespace qm {

class HelpTipRequests;
class PortBox;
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
    void accept() override;

    ProgramContext& ctx_;
    PortSource listPorts_;
    PortBox* list_ = nullptr;
    QTimer* timer_ = nullptr;
};

} // namespace qm
