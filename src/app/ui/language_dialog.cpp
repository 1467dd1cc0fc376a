/*
 * Shows the five language names, each looked up in the current language texts, in a combo whose
 * row k stands for language k + 1. The combo starts on the current language's row. OK turns the
 * chosen row back into a language number and replaces the whole language setting with
 * languageOfIndex's result before accepting.
 */
#include "app/ui/language_dialog.h"

#include "program/ui/dialog_helpers.h"
#include "program/language.h"
#include "program/program_context.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace qm {
namespace {

// The languages 1 to 5 by their own names.
constexpr LangKey LanguageNames[] = {langKey(1501), langKey(1502), langKey(1504), langKey(1505), langKey(1506)};

} // namespace

LanguageDialog::LanguageDialog(ProgramContext& ctx, HelpTipRequests& tips, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmLanguage"));
    setLangTag(*this, langKey(1503));
    auto* caption = newControl<QLabel>(QStringLiteral("Label1"), langKey(1503));
    auto* languages = newControl<QComboBox>(QStringLiteral("Combo1"));
    for (LangKey name : LanguageNames)
        languages->addItem(QString::fromStdU16String(getLangText(ctx, name)));
    // langIndex counts from 1 and combo rows count from 0, hence the - 1 here and the + 1 on OK.
    languages->setCurrentIndex(ctx.settings.language.langIndex - 1);

    auto* row = new QHBoxLayout;
    row->addWidget(caption);
    row->addWidget(languages, 1);
    auto* buttons = new QHBoxLayout;
    QPushButton& ok = addOkCancelButtons(*this, *buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addLayout(buttons);
    loadDialogTexts(*this, ctx, tips);

    connect(&ok, &QPushButton::clicked, this, [this, &ctx, languages] {
        ctx.settings.language = languageOfIndex(languages->currentIndex() + 1);
        accept();
    });
}

} // namespace qm
