/*
 * Builds the about box from labels and buttons named for their text tags, then sets the texts the
 * tags cannot carry and wires the buttons. OK copies the log switch into ctx.run.logFlag before
 * accepting, so any other close leaves the flag as it was. Nothing sets the switch from the flag,
 * so it starts clear. The system information button shows systemInformationText in a message box,
 * and the log button hands the dialog itself to showLog as parent.
 */
#include "app/ui/about_dialog.h"

#include "app/product.h"
#include "app/program_version.h"
#include "program/ui/dialog_helpers.h"
#include "common/user_interface.h"
#include "program/language.h"
#include "program/program_context.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QSysInfo>

namespace qm {
namespace {

// Word wrap lets long language texts such as the description and disclaimer grow downward instead
// of widening the box.
QLabel* label(const QString& name)
{
    auto* label = newControl<QLabel>(name);
    label->setWordWrap(true);
    return label;
}

QString text(const ProgramContext& ctx, LangKey key) { return QString::fromStdU16String(getLangText(ctx, key)); }

} // namespace

std::u16string systemInformationText(const ProgramContext& ctx)
{
    // Each caption key is paired with the value Qt reports, and the array order is the line order,
    // so each line reads "<caption>: <value>".
    const std::pair<LangKey, QString> lines[] = {
        {langKey(5057), QSysInfo::prettyProductName()},
        {langKey(5058), QSysInfo::kernelType() + QLatin1Char(' ') + QSysInfo::kernelVersion()},
        {langKey(5059), QSysInfo::currentCpuArchitecture()},
        {langKey(5060), QString::fromLatin1(qVersion())},
    };
    QStringList shown;
    for (const auto& [key, value] : lines)
        shown.append(text(ctx, key) + QStringLiteral(": ") + value);
    return shown.join(QLatin1Char('\n')).toStdU16String();
}

AboutDialog::AboutDialog(ProgramContext& ctx, UserInterface& ui, HelpTipRequests& tips,
                         std::function<void(QWidget& parent)> showLog, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    setLangTag(*this, langKey(5052));

    auto* icon = label(QStringLiteral("picIcon"));
    // A standard computer icon at 48 by 48 pixels, aligned to the top of the three rows it spans
    // beside the texts.
    icon->setPixmap(style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(48, 48));
    icon->setAlignment(Qt::AlignTop);
    auto* title = label(QStringLiteral("lblTitle"));
    title->setText(QStringView(ProductName).toString());
    auto* version = label(QStringLiteral("lblVersion"));
    auto* description = label(QStringLiteral("lblDescription"));
    auto* disclaimer = label(QStringLiteral("lblDisclaimer"));
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    auto* ok = newControl<QPushButton>(QStringLiteral("cmdOK"), langKey(101));
    ok->setDefault(true);
    auto* sysInfo = newControl<QPushButton>(QStringLiteral("cmdSysInfo"), langKey(5054));
    auto* logViewer = newControl<QPushButton>(QStringLiteral("Command1"), langKey(5053));
    auto* logSwitch = newControl<QCheckBox>(QStringLiteral("Check1"), langKey(5055));

    // Grid: icon in column 0 over rows 0 to 2, the texts in columns 1 and 2, the rule across row
    // 3, the disclaimer over rows 4 and 5 beside OK and system information, and the log switch and
    // log viewer in row 6.
    auto* layout = new QGridLayout(this);
    layout->addWidget(icon, 0, 0, 3, 1);
    layout->addWidget(title, 0, 1, 1, 2);
    layout->addWidget(version, 1, 1, 1, 2);
    layout->addWidget(description, 2, 1, 1, 2);
    layout->addWidget(line, 3, 0, 1, 3);
    layout->addWidget(disclaimer, 4, 0, 2, 2);
    layout->addWidget(ok, 4, 2);
    layout->addWidget(sysInfo, 5, 2);
    layout->addWidget(logSwitch, 6, 0, 1, 2);
    layout->addWidget(logViewer, 6, 2);
    // Spare width goes to the text column and spare height to row 5, under the disclaimer.
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(5, 1);

    loadDialogTexts(*this, ctx, tips);
    // Texts the tags cannot carry, and the title larger and bold.
    version->setText(text(ctx, langKey(2200)) + QLatin1Char(' ') + QString::fromStdU16String(programVersionText()));
    description->setText(text(ctx, langKey(2101)));
    disclaimer->setText(text(ctx, langKey(2100)));
    QFont titleFont = font();
    titleFont.setBold(true);
    // Title one and a half times the dialog font, for example 9 pt becomes 13.5 pt.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.5);
    title->setFont(titleFont);
    // Measured after the texts and the title font are set, so the hint includes them; a 300-pixel
    // hint gives a 450-pixel minimum width.
    setMinimumWidth(sizeHint().width() * 3 / 2);

    // Only this handler writes the log flag, and only when OK is pressed.
    connect(ok, &QPushButton::clicked, this, [this, &ctx, logSwitch] {
        ctx.run.logFlag = logSwitch->isChecked();
        accept();
    });
    connect(sysInfo, &QPushButton::clicked, this, [&ctx, &ui] {
        ui.message(systemInformationText(ctx), Buttons::Ok, Icon::Information, getLangText(ctx, langKey(5056)));
    });
    // The lambda takes ownership of showLog, so the callback lives as long as the connection does.
    connect(logViewer, &QPushButton::clicked, this, [this, showLog = std::move(showLog)] { showLog(*this); });
}

} // namespace qm
