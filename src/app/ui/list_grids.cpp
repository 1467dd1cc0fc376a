#include "app/ui/list_grids.h"

#include "app/lang_texts.h"
#include "app/program_context.h"

#include <QTableView>

namespace qm {

class ListGridModel {};

ListGrids::ListGrids(ProgramContext& ctx, QWidget* parent)
    : QObject(parent), ctx_(ctx), texts_(std::make_unique<ProgramLangTexts>(ctx))
{
    for (auto& view : views_) {
        view = new QTableView(parent);
        view->hide();
    }
}

ListGrids::~ListGrids() = default;

QTableView* ListGrids::grid(int listType) const
{
    return listType >= 0 && listType < static_cast<int>(views_.size()) ? views_[listType] : nullptr;
}

void ListGrids::setUpGrids() {}
void ListGrids::showListByData() { emit captionChanged(caption_); }
void ListGrids::reShowGridData(int) {}
void ListGrids::reShowGridRow(int, int) {}
void ListGrids::showGridRowNo(int) {}
void ListGrids::applyContactColumnWidths() {}
int ListGrids::currentRow(int) const { return 0; }
QString ListGrids::caption() const { return caption_; }

} // namespace qm
