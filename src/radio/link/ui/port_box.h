#pragma once
// The serial port box of the port dialog, the recording window and the
// update window: it lists the ports the system finds and takes a typed
// device path as well (a udev link such as /dev/serial/by-id/..., a
// pseudo-terminal). A typed path shows in the box without joining the list.

#include <QComboBox>

#include <string>
#include <string_view>
#include <vector>

namespace qm {

class PortBox : public QComboBox {
    Q_OBJECT
public:
    explicit PortBox(QWidget* parent = nullptr);

    // The ports listed and the port shown, listed or not (empty: none).
    // Showing what the box last showed leaves it alone, so a path being
    // typed stays.
    void showPorts(const std::vector<std::u16string>& ports, std::u16string_view port);
    const std::vector<std::u16string>& ports() const { return shownPorts_; }

    // The port in the box, blanks at its ends left out; empty: none.
    std::u16string port() const;

signals:
    // The user picked a listed port or typed another and left the box (or
    // pressed Enter).
    void portChosen();

private:
    void chosen();

    std::vector<std::u16string> shownPorts_;
    std::u16string shownPort_;
};

} // namespace qm
