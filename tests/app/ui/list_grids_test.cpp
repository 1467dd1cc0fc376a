// The 21 list grids of the main window: layout, titles, designations, cell
// contents, refills and row activation.

#include "app/ui/list_grids.h"

#include "codeplug/grid_layout.h"
#include "codeplug/list_type.h"
#include "program/program_context.h"
#include "support/qt_application.h"
#include "support/program_folder.h"

#include <QApplication>
#include <QBrush>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTableView>
#include <QWidget>

#include <gtest/gtest.h>

namespace qm {
namespace {

// Fixture that builds all list grids under an unshown parent widget, sets them up and fills them
// once from the working data, so each test starts from filled, hidden grids.
class ListGridsTest : public ::testing::Test {
protected:
    ListGridsTest()
    {
        test::qtApplication();
        window = std::make_unique<QWidget>();
        grids = std::make_unique<ListGrids>(ctx, window.get());
        grids->setUpGrids();
        grids->showListByData();
    }

    QAbstractItemModel& model(int listType) { return *grids->grid(listType)->model(); }
    // Reads a cell's display text. Rows and columns are 1-based like the grid's own numbering, so
    // row 1, column 1 is model index (0, 0).
    QString cell(int listType, int row, int column)
    {
        return model(listType).index(row - 1, column - 1).data().toString();
    }
    QString title(int listType, int column)
    {
        return model(listType).headerData(column - 1, Qt::Horizontal).toString();
    }
    // Row designations are the vertical header texts, such as 1 or VFO A.
    QString designation(int listType, int row)
    {
        return model(listType).headerData(row - 1, Qt::Vertical).toString();
    }
    // Counts the rows each model reports as changed.
    std::vector<int> watchChangedRows()
    {
        // Each dataChanged adds the inclusive span of rows it covers: rows 0 to 3999 add 4000. The
        // lambdas hold the shared vector, so it outlives a later replacement of changed. The
        // returned vector is only a copy of the zeros.
        std::vector<int> counts(ListTypeCount, 0);
        changed = std::make_shared<std::vector<int>>(counts);
        for (int t = 0; t < ListTypeCount; ++t) {
            QObject::connect(&model(t), &QAbstractItemModel::dataChanged,
                             [c = changed, t](const QModelIndex& from, const QModelIndex& to) {
                                 (*c)[t] += to.row() - from.row() + 1;
                             });
        }
        return counts;
    }

    test::TempDir config;
    ProgramContext ctx{test::sourceDataDir(), config.path()};
    std::unique_ptr<QWidget> window;
    std::unique_ptr<ListGrids> grids;
    std::shared_ptr<std::vector<int>> changed;
};

TEST_F(ListGridsTest, EveryGridHasItsRowsColumnsTitlesAndWidths)
{
    struct Case {
        int listType;
        int dataRows;
        int columns;  // data columns and the empty last column
        const char* firstTitle;
        const char* lastDesignation;
    };
    // Channel grid rows 4001 and 4002 are designated VFO A and VFO B instead of by number. All
    // other grids end on their row count.
    const Case cases[] = {
        {0, 4002, 12, "RX Frequency", "VFO B"}, {1, 250, 4, "Radio ID", "250"},
        {2, 250, 7, "Zone ID", "250"},          {3, 250, 10, "Name", "250"},
        {4, 128, 3, "Number", "128"},           {5, 10000, 10, "Radio ID", "10000"},
        {6, 64, 3, "Name", "64"},               {7, 32, 12, "On/Off", "32"},
        {8, 255, 3, "Key Number", "255"},       {9, 100, 5, "Number", "100"},
        {10, 100, 5, "Number", "100"},          {11, 100, 5, "Number", "100"},
        {12, 100, 5, "Number", "100"},          {13, 101, 3, "Frequency (MHz)", "VFO1"},
        {14, 1, 9, "Field 1", "1"},             {15, 250, 4, "Name", "250"},
        {16, 255, 3, "Key Number", "255"},      {17, 20000, 10, "Radio ID", "20000"},
        {18, 250, 2, "Offset Frequency", "250"}, {19, 250, 6, "RX Frequency", "250"},
        {20, 32, 3, "Key Number", "32"},
    };
    int allRows = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.listType);
        QTableView* view = grids->grid(c.listType);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(model(c.listType).rowCount(), c.dataRows);
        EXPECT_EQ(model(c.listType).columnCount(), c.columns);
        EXPECT_EQ(title(c.listType, 1), c.firstTitle);
        EXPECT_EQ(title(c.listType, c.columns), "");  // the last column has no title
        EXPECT_EQ(designation(c.listType, 1), "1");
        EXPECT_EQ(designation(c.listType, c.dataRows), c.lastDesignation);
        // Header sizes are fixed in twips and converted to pixels, as the column widths are.
        EXPECT_EQ(view->verticalHeader()->width(), twipsToPixels(800));
        EXPECT_EQ(view->horizontalHeader()->height(), twipsToPixels(500));
        EXPECT_TRUE(view->horizontalHeader()->stretchLastSection());
        for (int column = 1; column < c.columns; ++column) {
            const int twips = gridLayout(c.listType).widths[column - 1];
            // On the digital contact grid, columns 4 and 6 onward follow option switches and are
            // checked in the next test, so their hidden state is skipped here.
            const bool optional = c.listType == LtContacts && (column == 4 || column >= 6);
            if (optional)
                continue;
            // A layout width of 0 hides a column; any other width shows it.
            EXPECT_EQ(view->isColumnHidden(column - 1), twips == 0) << column;
            if (twips > 0) {
                // The designed width, widened where a title word would not fit.
                const int width = view->columnWidth(column - 1);
                EXPECT_GE(width, twipsToPixels(twips)) << column;
                // Every title word must be narrower than its column, so a designed width can be
                // widened to fit but never narrowed below the design.
                const QFontMetrics metrics(view->horizontalHeader()->font());
                for (const QString& word : title(c.listType, column).split(' ', Qt::SkipEmptyParts))
                    EXPECT_LT(metrics.horizontalAdvance(word), width) << column;
            }
        }
        // No grid is visible because the parent widget is never shown.
        EXPECT_FALSE(view->isVisible());
        allRows += c.dataRows;
    }
    // The 21 grids sum to 36770 rows. Index 21 lies past the last grid and yields none.
    EXPECT_EQ(allRows, 36770);
    EXPECT_EQ(grids->grid(21), nullptr);
    EXPECT_EQ(designation(LtChannels, 4001), "VFO A");
    EXPECT_EQ(designation(LtChannels, 4000), "4000");
    EXPECT_EQ(designation(LtFmChannels, 100), "100");
    EXPECT_EQ(title(LtChannels, 11), "Optional Signal");
    EXPECT_EQ(model(LtChannels).index(0, 0).data(Qt::TextAlignmentRole).value<Qt::Alignment>(), Qt::AlignCenter);
}

TEST_F(ListGridsTest, ContactColumnsFollowTheirSwitchesOnTheDigitalContactGridOnly)
{
    QTableView* contacts = grids->grid(LtContacts);
    QTableView* received = grids->grid(LtRxContacts);
    // The received-contact grid does not follow the switches, so the same columns stay shown
    // there.
    for (int column : {4, 6, 7, 8, 9}) {
        EXPECT_TRUE(contacts->isColumnHidden(column - 1)) << column;
        EXPECT_FALSE(received->isColumnHidden(column - 1)) << column;
    }
    EXPECT_EQ(title(LtContacts, 4), "City");

    ctx.settings.extendedOptions[0] = 1;  // city
    ctx.settings.extendedOptions[1] = 1;  // callsign
    // After the two switches, column 4 shows at 3500 twips and column 6 at 2000, while column 7
    // stays hidden.
    grids->applyContactColumnWidths();
    EXPECT_FALSE(contacts->isColumnHidden(3));
    EXPECT_EQ(contacts->columnWidth(3), twipsToPixels(3500));
    EXPECT_EQ(contacts->columnWidth(5), twipsToPixels(2000));
    EXPECT_TRUE(contacts->isColumnHidden(6));
}

TEST_F(ListGridsTest, CellsShowTheWorkingDataWhenRefilled)
{
    ChannelData& ch = ctx.working->Channels[0];
    ch.Valid = 1;
    ch.RX_Fre = 438.5;
    ch.Type = 1;
    ch.Name.assignWithNul(u"Town");
    ctx.working->AutoRepFreqs[0] = 0.6;
    // Watching starts after the data changes, so the counts come only from the refill below.
    watchChangedRows();

    grids->showListByData();
    // The frequency shows five decimals and type 1 reads Digital. The offset of 0.6 MHz reads as
    // 600.00 KHz.
    EXPECT_EQ(cell(LtChannels, 1, 1), "438.50000");
    EXPECT_EQ(cell(LtChannels, 1, 3), "Digital");
    EXPECT_EQ(cell(LtChannels, 1, 8), "Town");
    EXPECT_EQ(cell(LtAutoRepOffsets, 1, 1), "600.00 KHz");
    // Column 12 is the empty last column.
    EXPECT_EQ(cell(LtChannels, 1, 12), "");
    // A refill reports every data row of every grid as changed, exactly once.
    for (int t = 0; t < ListTypeCount; ++t)
        EXPECT_EQ((*changed)[t], gridLayout(t).dataRows) << t;  // every row of every grid

    // Column 5 of a channel row draws in the palette's disabled text colour. Column 9 sets no
    // colour and keeps the view's default.
    const QColor grey = QApplication::palette().color(QPalette::Disabled, QPalette::Text);
    EXPECT_EQ(model(LtChannels).index(0, 4).data(Qt::ForegroundRole).value<QBrush>().color(), grey);
    EXPECT_FALSE(model(LtChannels).index(0, 8).data(Qt::ForegroundRole).isValid());

    // Flag value 4 switches the position-zone radius to feet: 1000 m times about 3.2808 gives
    // 3280.8, shown rounded as 3281.
    ctx.working->Globe.Option.LockFlags = 4;  // radius in feet
    ctx.working->PositionZones[0].BarRange = 1000;
    grids->reShowGridData(LtPositionZones);
    EXPECT_EQ(title(LtPositionZones, 11), "Radius(ft)");
    EXPECT_EQ(cell(LtPositionZones, 1, 11), "3281");
    // The title is read when it is asked for, so clearing the flag turns it back to metres without
    // a refill.
    ctx.working->Globe.Option.LockFlags = 0;
    EXPECT_EQ(title(LtPositionZones, 11), "Radius(m)");
}

TEST_F(ListGridsTest, CaptionNamesModelBandAndFile)
{
    // The caption joins the model, the model and band, the band's range and the current file. The
    // same text is sent with captionChanged and kept for caption().
    QString shown;
    QObject::connect(grids.get(), &ListGrids::captionChanged, [&](const QString& c) { shown = c; });
    ctx.curFileName = u"/home/me/radio.rdt";
    grids->showListByData();
    EXPECT_EQ(shown, "QM73_B[QM73_B-UHF:UHF{400 - 480 MHz}][File:/home/me/radio.rdt]");
    EXPECT_EQ(grids->caption(), shown);
}

TEST_F(ListGridsTest, RepaintingOneRow)
{
    watchChangedRows();
    QTableView* channels = grids->grid(LtChannels);
    // Row 7 is unused. It is still repainted and counts one changed row, but the current cell does
    // not move.
    grids->reShowGridRow(LtChannels, 7);  // unused: the current cell stays
    EXPECT_EQ(grids->currentRow(LtChannels), 0);
    EXPECT_EQ((*changed)[LtChannels], 1);

    ctx.working->Channels[6].Valid = 1;
    ctx.working->Channels[6].Name.assignWithNul(u"Seven");
    // Once the channel is valid, repainting makes its row current, in the grid's sixth column.
    grids->reShowGridRow(LtChannels, 7);
    EXPECT_EQ(cell(LtChannels, 7, 8), "Seven");
    EXPECT_EQ(grids->currentRow(LtChannels), 7);
    EXPECT_EQ(channels->currentIndex().column(), 5);  // column 6 of the grid

    // The view does not scroll to the repainted row.
    channels->setGeometry(0, 0, 600, 300);
    channels->show();
    window->show();
    ctx.working->Channels[2999].Valid = 1;
    grids->reShowGridRow(LtChannels, 3000);
    EXPECT_EQ(grids->currentRow(LtChannels), 3000);
    EXPECT_EQ(channels->verticalScrollBar()->value(), 0);

    ctx.working->RadioIDs[2].Valid = 1;
    grids->reShowGridRow(LtRadioIds, 3);
    EXPECT_EQ(grids->currentRow(LtRadioIds), 0);  // only channel rows move the current cell

    // Rows 0, -1 and 4003 are out of range, and LtNone and 30 have no grid, so none of these
    // reports a change. The channel total stays at the three repaints above and the radio-ID total
    // at one.
    for (int row : {0, -1, 4003})
        grids->reShowGridRow(LtChannels, row);
    grids->reShowGridRow(LtNone, 1);
    grids->reShowGridRow(30, 1);
    EXPECT_EQ((*changed)[LtChannels], 3);
    EXPECT_EQ((*changed)[LtRadioIds], 1);
}

TEST_F(ListGridsTest, ReceivedContactPagesNumberTheirRows)
{
    ctx.working->RxContacts[40000].Valid = 1;
    ctx.working->RxContacts[40000].Code = 777;
    // List page 2 starts at record 40000. Grid row 1 shows that record and is designated 40001,
    // and row 20000 is designated 60000. The digital contact grid keeps its own numbering.
    ctx.editState.editContactList = 2;
    grids->showGridRowNo(LtRxContacts);
    grids->reShowGridData(LtRxContacts);
    EXPECT_EQ(designation(LtRxContacts, 1), "40001");
    EXPECT_EQ(designation(LtRxContacts, 20000), "60000");
    EXPECT_EQ(cell(LtRxContacts, 1, 1), "777");
    EXPECT_EQ(designation(LtContacts, 1), "1");
}

TEST_F(ListGridsTest, DoubleClickAndEnterOpenADataRow)
{
    std::vector<std::pair<int, int>> opened;
    // rowActivated carries 1-based rows, so model row 4 arrives as 5.
    QObject::connect(grids.get(), &ListGrids::rowActivated, [&](int t, int row) { opened.emplace_back(t, row); });
    QTableView* zones = grids->grid(LtZones);

    emit zones->doubleClicked(zones->model()->index(4, 2));
    // Return with no current index activates nothing, while keypad Enter on model row 9 activates
    // row 10.
    QKeyEvent enterWithoutRow(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(zones, &enterWithoutRow);
    zones->setCurrentIndex(zones->model()->index(9, 0));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Enter, Qt::KeypadModifier);
    QCoreApplication::sendEvent(zones, &enter);

    EXPECT_EQ(opened, (std::vector<std::pair<int, int>>{{LtZones, 5}, {LtZones, 10}}));
}

} // namespace
} // namespace qm
