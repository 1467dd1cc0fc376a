/*
 * Lays out the radio information read-only. The field texts from emgFieldTexts go into line edits
 * placed in an identity form, a dealer group and a reason box, while two combos show the model and
 * band rows taken from the radio. Captions come from emgText for the language index in the
 * settings.
 */
#include "radio/link/ui/frm_emg.h"

#include "codeplug/band_table.h"
#include "program/program_context.h"
#include "radio/link/ui/link_window.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qm {

namespace {

// Field 4 is shown in a multi-line box instead of a line edit, so its fields[] entry stays null.
constexpr std::size_t ReasonField = 4;

// The fields in the order the window shows them, beside the dealer frame
// and the maintenance reason.
constexpr std::size_t LeftFields[] = {0, 1, 2, 3, 6, 7, 5, 12};

QComboBox* comboOf(const std::vector<std::u16string>& items, int row, const char* name)
{
    auto* combo = new QComboBox;
    combo->setObjectName(QString::fromLatin1(name));
    for (const std::u16string& item : items)
        combo->addItem(qtext(item));
    combo->setCurrentIndex(row);
    return combo;
}

} // namespace

FrmEMG::FrmEMG(const ProgramContext& ctx, const RadioInfoData& info, const RadioIdentity& radio,
               HelpTipRequests* tips, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmEMG"));
    const int lang = ctx.settings.language.langIndex;
    // Every caption goes through emgText with the same language index.
    const auto caption = [lang](const EmgCaption& c) { return qtext(emgText(c, lang)); };
    setWindowTitle(caption(EmgTitle));

    const auto texts = emgFieldTexts(info);
    const auto captions = emgFieldCaptions();
    QLineEdit* fields[EmgFieldCount] = {};
    QLabel* labels[EmgFieldCount] = {};
    for (std::size_t i = 0; i < EmgFieldCount; ++i) {
        labels[i] = new QLabel(caption(captions[i]));
        labels[i]->setObjectName(QStringLiteral("Label3_%1").arg(i));
        // The reason's label is still created so that it can stand beside the reason box.
        if (i == ReasonField)
            continue;
        fields[i] = new QLineEdit(qtext(texts[i]));
        fields[i]->setObjectName(QStringLiteral("TextBox1_%1").arg(i));
        fields[i]->setReadOnly(true);
        // Room for a whole 16-character field.
        fields[i]->setMinimumWidth(fields[i]->fontMetrics().horizontalAdvance(QString(17, QLatin1Char('W'))));
        labels[i]->setBuddy(fields[i]);
    }

    // Model and band as the radio reported them.
    auto* identity = new QFormLayout;
    auto* modelLabel = new QLabel(caption(EmgModelCaption));
    modelLabel->setObjectName(QStringLiteral("Label4_0"));
    // The combo's selected row is the one emgModelRow gives for the radio.
    identity->addRow(modelLabel, comboOf(emgModelItems(), emgModelRow(radio), "Combo1_0"));
    auto* bandLabel = new QLabel(caption(EmgBandCaption));
    bandLabel->setObjectName(QStringLiteral("Label4_1"));
    auto* bandText = new QLineEdit(qtext(bandShowText(radio.bandCode)));
    bandText->setObjectName(QStringLiteral("Text2"));
    bandText->setReadOnly(true);
    // The band text box is wide enough for its own text plus 16 pixels.
    bandText->setMinimumWidth(bandText->fontMetrics().horizontalAdvance(bandText->text()) + 16);
    auto* band = new QHBoxLayout;
    band->addWidget(bandText, 1);
    band->addWidget(comboOf(emgBandItems(), emgBandRow(radio.bandCode), "Combo1_1"));
    identity->addRow(bandLabel, band);
    // Fields go in LeftFields order rather than index order; field 4 is not among them.
    for (std::size_t i : LeftFields)
        identity->addRow(labels[i], fields[i]);

    auto* dealer = new QGroupBox(caption(EmgDealerFrame));
    dealer->setObjectName(QStringLiteral("Frame1"));
    auto* dealerFields = new QFormLayout(dealer);
    for (std::size_t i = EmgDealerFirst; i <= EmgDealerLast; ++i)
        dealerFields->addRow(labels[i], fields[i]);

    // The maintenance reason: 80 characters under two captions.
    auto* reason = new QPlainTextEdit(qtext(texts[ReasonField]));
    reason->setObjectName(QStringLiteral("TextBox1_%1").arg(ReasonField));
    reason->setReadOnly(true);
    // The reason box is three text lines high plus 12 pixels.
    reason->setFixedHeight(reason->fontMetrics().lineSpacing() * 3 + 12);
    auto* reasonCaptions = new QVBoxLayout;
    reasonCaptions->addWidget(labels[ReasonField]);
    auto* secondCaption = new QLabel(caption(EmgReasonSecondCaption));
    secondCaption->setObjectName(QStringLiteral("Label2"));
    reasonCaptions->addWidget(secondCaption);
    reasonCaptions->addStretch(1);

    QPushButton* close = namedButton("CommandClose", langText(ctx, langKey(90002)));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    // Grid layout: the identity form on the left, the dealer group top-aligned on the right, and
    // the reason row and button row spanning both columns.
    auto* layout = new QGridLayout(this);
    layout->addLayout(identity, 0, 0);
    layout->addWidget(dealer, 0, 1, Qt::AlignTop);
    auto* reasonRow = new QHBoxLayout;
    reasonRow->addLayout(reasonCaptions);
    reasonRow->addWidget(reason, 1);
    layout->addLayout(reasonRow, 1, 0, 1, 2);
    layout->addLayout(buttonRow({close}), 2, 0, 1, 2);
    loadWindow(*this, ctx, tips);
}

} // namespace qm
