#pragma once
// An editor laid over a grid cell, for lists edited in place: a borderless
// frame holding one control (a text box, a choice list) that moves over
// the grid's current cell with the control sized to the cell
// (moveFrameToGridCell). The grid itself is never typed into.
//
// The window decides when an overlay opens and what the control shows;
// the overlay decides when the value is stored: whenever the control loses
// the focus to another control, and when the grid scrolls (which also
// closes it, as the cell moves away) - both only while it is open. Losing
// the focus to a pop-up or to another window stores nothing.
//
//     CellOverlay& tone = *new CellOverlay(grid, toneBox, "Frame_Text1");
//     tone.setStore([&] { model.saveCell(); repaintRow(); });
//     ... on the grid's current cell changing:
//     toneBox->setText(cellText); tone.open();
//
// Used by the 2-tone lists; the 5-tone encode list and the APRS lists take
// the same one.

#include <QFrame>

#include <functional>

class QTableView;

namespace qm {

class CellOverlay : public QFrame {
    Q_OBJECT
public:
    // The frame goes onto the grid's parent, closed; the control becomes
    // its child.
    CellOverlay(QTableView& grid, QWidget* control, const QString& name);

    QWidget& control() const { return *control_; }

    void setStore(std::function<void()> store) { store_ = std::move(store); }

    // Over the grid's current cell, shown, the control with the focus.
    void open();
    // Hidden, storing nothing.
    void close();
    bool isOpen() const { return open_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void store();

    QTableView& grid_;
    QWidget* control_;
    std::function<void()> store_;
    bool open_ = false;
};

} // namespace qm
