#pragma once
// "frm_x_aprs", the window of the APRS records the radio received (Tools >
// APRS): messages, other reports and weather reports on three tabs, each a
// grid of the window's own record store, which starts empty. Save and Load
// move the store to and from a record file, Export writes the grids as CSV.
// Reading the records from the radio is not available yet: its button is
// shown disabled.

#include "aprs/aprs_cells.h"

#include <QDialog>

#include <array>
#include <memory>

class QPushButton;
class QTableView;

namespace qm {

struct ProgramContext;
class AprsGridModel;
class HelpTipRequests;
class LangTexts;
class UserInterface;

class AprsViewer : public QDialog {
    Q_OBJECT
public:
    AprsViewer(ProgramContext& ctx, const LangTexts& texts, UserInterface& ui, HelpTipRequests& tips,
               QWidget* parent = nullptr);
    ~AprsViewer() override;

    const AprsStore& store() const { return *store_; }

private:
    // The grids rebuilt from the store.
    void initGrid();
    void save();
    void load();
    void exportCsv();
    void failed();

    ProgramContext& ctx_;
    const LangTexts& texts_;
    UserInterface& ui_;
    std::unique_ptr<AprsStore> store_;
    AprsGrids grids_;
    std::array<AprsGridModel*, 3> models_{};
    std::array<QTableView*, 3> views_{};
};

} // namespace qm
