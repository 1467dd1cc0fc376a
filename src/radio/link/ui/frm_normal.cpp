/*
 * Shows the model name, band and hardware version of the current data in three read-only rows with
 * a Close button.
 */
#include "radio/link/ui/frm_normal.h"

#include "codeplug/band_table.h"
#include "program/program_context.h"
#include "radio/link/ui/link_window.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qm {

namespace {
// Three consecutive language keys starting at 30010, one caption for each row.
constexpr LangKeyList Captions = langKeyList(30010, 3);  // model, band, version
}

FrmNormal::FrmNormal(const ProgramContext& ctx, HelpTipRequests* tips, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_Normal"));
    setWindowTitle(langText(ctx, langKey(30000)));

    // The current data's band, not the radio's.
    const std::u16string values[] = {
        modelShowName(ctx.band.ModelName, ctx.band.BandCode),
        bandShowText(ctx.band.BandCode),
        versionShowText(ctx.run.hardwareVersionText),
    };
    auto* rows = new QFormLayout;
    // The rows follow the order of values[] and Captions: model, band, version.
    for (int i = 0; i < 3; ++i) {
        auto* label = new QLabel(langText(ctx, Captions.at(i)));
        label->setObjectName(QStringLiteral("Label2_%1").arg(i));
        auto* text = new QLineEdit(qtext(values[i]));
        text->setObjectName(QStringLiteral("TextBox1_%1").arg(i));
        text->setReadOnly(true);
        // Each box is wide enough for its text plus 24 pixels.
        text->setMinimumWidth(text->fontMetrics().horizontalAdvance(text->text()) + 24);
        rows->addRow(label, text);
    }
    QPushButton* close = namedButton("CommandClose", langText(ctx, langKey(90002)));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(rows);
    layout->addLayout(buttonRow({close}));
    loadWindow(*this, ctx, tips);
}

} // namespace qm
