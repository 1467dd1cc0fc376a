#pragma once
// "frm_x_aprs", the window of the APRS records the radio received (Tools >
// APRS): messages, other reports and weather reports on three tabs, each a
// grid of the window's own record store, which starts empty. Save and Load
// move the store to and from a record file, Export writes the grids as CSV.
// Read fetches the radio's APRS log on the radio link's port, on the
// window's event loop; meanwhile Read, Load, Save and Export are disabled,
// and closing the window ends the read. A read that succeeds replaces the
// store; one that fails leaves it as it was.

#include "aprs/aprs_cells.h"
#include "radio/link/qt/aprs_read.h"

#include <QDialog>

#include <array>
#include <functional>
#include <memory>

class QPushButton;
class QTableView;

namespace qm {

struct ProgramContext;
class AprsGridModel;
class HelpTipRequests;
class LangTexts;
class UserInterface;

// Turns the log a read brought into the records shown.
using AprsLogDecoder = std::function<AprsReadResult(const AprsRadioLog&)>;

class AprsViewer : public QDialog {
    Q_OBJECT
public:
    AprsViewer(ProgramContext& ctx, const LangTexts& texts, UserInterface& ui, HelpTipRequests& tips,
               AprsLogDecoder decode, QWidget* parent = nullptr);
    ~AprsViewer() override;

    const AprsStore& store() const { return *store_; }
    // The read on the radio link (tests shorten its time-outs).
    AprsRead& radioRead() { return *read_; }

    // However the window closes, a running read ends first.
    void done(int result) override;

private:
    // The grids rebuilt from the store.
    void initGrid();
    void save();
    void load();
    void exportCsv();
    void failed();
    void readRadio();
    void readEnded(AprsRead::End end);
    void setReading(bool reading);

    ProgramContext& ctx_;
    const LangTexts& texts_;
    UserInterface& ui_;
    AprsLogDecoder decode_;
    AprsRead* read_;  // a child of the window
    std::array<QPushButton*, 4> busyButtons_{};  // Read, Export, Save, Load
    std::unique_ptr<AprsStore> store_;
    AprsGrids grids_;
    std::array<AprsGridModel*, 3> models_{};
    std::array<QTableView*, 3> views_{};
};

} // namespace qm
