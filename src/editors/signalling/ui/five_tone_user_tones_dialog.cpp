/*
 * Builds the dialog for the tones of the user-defined 5-tone standard over a FiveToneUserTones
 * model that starts from the caller's array. Each box passes every typed change to the model, and
 * a change the model refuses redraws all boxes from the model. Leaving a box lets the model settle
 * that box's text. OK tells the model which box, if any, holds the focus, lets it write into the
 * caller's array, and then accepts. Nothing else writes to that array.
 */
#include "editors/signalling/ui/five_tone_user_tones_dialog.h"

#include "codeplug/grid_layout.h"
#include "common/lang_texts.h"
#include "editors/signalling/signalling_boxes.h"
#include "editors/signalling/ui/form_parts.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qm {
namespace {

constexpr int RowsPerColumn = 8;
constexpr int RowSpacingTwips = 360;
constexpr int LabelGapTwips = 100;

} // namespace

FiveToneUserTonesDialog::FiveToneUserTonesDialog(const ProgramContext& ctx, const LangTexts& texts,
                                                 std::array<std::int16_t, UserToneCount>& tones, QWidget* parent)
    : QDialog(parent), model_(tones), tones_(tones)
{
    setObjectName(QStringLiteral("Frm5ToneDefTS"));
    setWindowTitle(qtext(texts.text(langKey(3103))));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(twipsToPixels(LabelGapTwips));
    // Rows sit a third of the designed row spacing apart.
    grid->setVerticalSpacing(twipsToPixels(RowSpacingTwips) / 3);
    for (int i = 0; i < UserToneCount; ++i) {
        // The caption is the digit in upper-case hex: for i = 10 it reads "A".
        auto* label = new QLabel(QString::number(i, 16).toUpper());
        label->setObjectName(QStringLiteral("Label1_%1").arg(i));
        label->setProperty("showsNumber", true);
        QLineEdit* box = newBox(QStringLiteral("Text1_%1").arg(i), {});
        filterBox(*box, ToneRule, true);
        box->installEventFilter(this);
        // showText blocks the box's signals, so the redraw after a refusal does not come back here
        // as a new change.
        connect(box, &QLineEdit::textChanged, this, [this, i](const QString& text) {
            if (!model_.setText(i, text.toStdU16String()))
                showBoxes();
        });
        boxes_[static_cast<std::size_t>(i)] = box;
        // Each digit takes a caption and box pair of grid columns. For i = 10: column 10 / 8 * 2 =
        // 2 for the caption and 3 for the box, on row 10 % 8 = 2.
        const int column = i / RowsPerColumn * 2;
        grid->addWidget(label, i % RowsPerColumn, column, Qt::AlignRight);
        grid->addWidget(box, i % RowsPerColumn, column + 1);
    }
    layout->addLayout(grid);
    auto* buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    QPushButton& okButton = addOkCancel(*this, *buttons, ctx);
    connect(&okButton, &QPushButton::clicked, this, &FiveToneUserTonesDialog::ok);
    // The boxes from digit 0 to F, then Cancel, then OK.
    QWidget* previous = boxes_.back();
    for (QPushButton* button : {findChild<QPushButton*>(QStringLiteral("CommandCancel")), &okButton}) {
        setTabOrder(previous, button);
        previous = button;
    }
    showBoxes();
}

FiveToneUserTonesDialog::~FiveToneUserTonesDialog()
{
    // Removes the filters before the boxes go, so focus changes during teardown no longer reach
    // eventFilter and the model.
    for (QLineEdit* box : boxes_)
        box->removeEventFilter(this);
}

void FiveToneUserTonesDialog::showBoxes()
{
    for (int i = 0; i < UserToneCount; ++i)
        showText(*boxes_[static_cast<std::size_t>(i)], model_.text(i));
}

bool FiveToneUserTonesDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        for (int i = 0; i < UserToneCount; ++i) {
            if (watched == boxes_[static_cast<std::size_t>(i)]) {
                model_.leave(i);
                showBoxes();
            }
        }
    }
    return false;
}

void FiveToneUserTonesDialog::ok()
{
    // Stays -1 when no box holds the focus; otherwise it is the box's digit.
    int focused = -1;
    for (int i = 0; i < UserToneCount; ++i)
        if (focusWidget() == boxes_[static_cast<std::size_t>(i)])
            focused = i;
    model_.ok(focused, tones_);
    accept();
}

} // namespace qm
