/*
 * Helpers shared by the dialogs. They create and caption the OK and Cancel buttons, load a
 * dialog's language texts and help tips, size and place controls using twips converted to pixels,
 * and lay a frame over a table cell. addOkCancelButtons and setOkCancelCaption agree on the names
 * CommandOK and CommandCancel, so buttons created by one are captioned by the other. A button that
 * is missing is simply skipped.
 */
#include "program/ui/dialog_helpers.h"

#include "program/ui/form_texts.h"
#include "codeplug/grid_layout.h"
#include "common/ui/help_tip_watch.h"
#include "program/language.h"
#include "program/program_context.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QCheckBox>
#include <QDialog>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QWidget>

namespace qm {

void setOkCancelCaption(QWidget& form, const ProgramContext& ctx)
{
    if (auto* ok = form.findChild<QAbstractButton*>("CommandOK"))
        ok->setText(QString::fromStdU16String(getLangText(ctx, langKey(90000))));
    if (auto* cancel = form.findChild<QAbstractButton*>("CommandCancel"))
        cancel->setText(QString::fromStdU16String(getLangText(ctx, langKey(90001))));
}

QPushButton& addOkCancelButtons(QDialog& dialog, QBoxLayout& layout)
{
    auto* ok = new QPushButton;
    ok->setObjectName(QStringLiteral("CommandOK"));
    // As the default button, OK is clicked by Enter in the dialog. Unlike Cancel, it has no
    // connection here.
    ok->setDefault(true);
    auto* cancel = new QPushButton;
    cancel->setObjectName(QStringLiteral("CommandCancel"));
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    // The stretch comes first, which pushes both buttons to the right end.
    layout.addStretch();
    layout.addWidget(ok);
    layout.addWidget(cancel);
    return *ok;
}

void loadDialogTexts(QWidget& dialog, const ProgramContext& ctx, HelpTipRequests& tips)
{
    setFormLang(dialog, ctx);
    // Runs after setFormLang, so the two buttons always end with the fixed OK and Cancel texts.
    setOkCancelCaption(dialog, ctx);
    watchHelpTips(dialog, tips);
}

void fitCheckBox(QCheckBox& box)
{
    // Every '&' is removed before measuring, since mnemonic markers are not drawn.
    const QString caption = QString(box.text()).remove(QLatin1Char('&'));
    box.setMinimumWidth(box.fontMetrics().horizontalAdvance(caption) + twipsToPixels(350));
}

void alignLeftOf(QWidget& caption, const QWidget& target, int gapTwips)
{
    // Example: with the target at x 200, a caption 80 pixels wide and a gap that converts to g
    // pixels, the caption moves to x 200 - 80 - g and keeps its y.
    caption.move(target.x() - caption.width() - twipsToPixels(gapTwips), caption.y());
}

void moveFrameToGridCell(QWidget& frame, const QTableView& grid)
{
    const QModelIndex cell = grid.currentIndex();
    // Without a current cell the frame stays where it is.
    if (!cell.isValid())
        return;
    // The cell's rectangle where the frame is placed: in its parent, or on
    // the screen for a window of its own.
    QRect rect = grid.visualRect(cell);
    const QWidget* parent = frame.parentWidget();
    // The viewport's coordinates are mapped into the frame's parent, or to the screen when the
    // frame has no parent.
    rect.moveTopLeft(parent ? grid.viewport()->mapTo(parent, rect.topLeft())
                            : grid.viewport()->mapToGlobal(rect.topLeft()));
    const int buttonHeight = twipsToPixels(400);
    bool hasButton = false;
    // Only direct children are sized. A push button makes the whole frame the button's height
    // instead of the cell's.
    for (QWidget* control : frame.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (qobject_cast<QPushButton*>(control)) {
            control->setGeometry(0, 0, rect.width(), buttonHeight);
            hasButton = true;
        } else {
            control->setGeometry(0, 0, rect.width(), rect.height());
        }
    }
    frame.setGeometry(rect.x(), rect.y(), rect.width(), hasButton ? buttonHeight : rect.height());
}

} // namespace qm
