// Qt's own texts follow the language of the user interface.

#include "app/ui/qt_translations.h"
#include "support/qt_application.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QMessageBox>

#include <gtest/gtest.h>

namespace qm {
namespace {

// The captions of the buttons that the program's questions show.
QStringList buttonTexts()
{
    // Builds a warning box with Yes, No and Cancel, so its captions come from whatever Qt
    // translation is installed at the moment of the call; the list is in the order Yes, No,
    // Cancel, which the test reads as indexes 0, 1 and 2.
    QMessageBox box(QMessageBox::Warning, QStringLiteral("QM73_B"), QStringLiteral("?"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    return {box.button(QMessageBox::Yes)->text(), box.button(QMessageBox::No)->text(),
            box.button(QMessageBox::Cancel)->text()};
}

TEST(QtTranslation, MessageBoxButtonsSpeakTheChosenLanguage)
{
    test::qtApplication();
    struct Case {
        int langIndex;
        QString locale;
        QString cancel;
    };
    // The cases run in order, so the English ones after German, Russian and both Chinese show that
    // switching back removes the earlier translation; index 9 maps to "en" as well.
    const Case cases[] = {
        {4, "de", "Abbrechen"},
        {5, "ru", "Отмена"},
        {2, "zh_CN", "取消"},
        {3, "zh_TW", "取消"},
        {1, "en", "Cancel"},  // back to English: the translation before goes
        {9, "en", "Cancel"},
    };
    // Taken before any translation is installed in this test; non-English cases must differ from
    // it and English cases must equal it.
    const QStringList english = buttonTexts();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.langIndex);
        EXPECT_EQ(qtLocaleOfLanguage(c.langIndex), c.locale);
        ASSERT_TRUE(useQtTranslation(c.langIndex));
        const QStringList texts = buttonTexts();
        // Mnemonic ampersands may sit anywhere in a translated caption, so they are stripped
        // before comparing.
        EXPECT_EQ(QString(texts[2]).remove(QLatin1Char('&')), c.cancel);
        if (c.locale != "en") {
            EXPECT_NE(texts[0], english[0]);
            EXPECT_NE(texts[1], english[1]);
        } else {
            EXPECT_EQ(texts, english);
        }
    }
}

TEST(QtTranslation, FileDialogsSpeakTheChosenLanguage)
{
    test::qtApplication();
    ASSERT_TRUE(useQtTranslation(4));
    QFileDialog dialog;
    // Qt's own widget dialog is used, so its labels come from the installed Qt translation and not
    // from the platform's dialog.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    EXPECT_EQ(dialog.labelText(QFileDialog::Reject).remove('&'), "Abbrechen");
    EXPECT_EQ(dialog.labelText(QFileDialog::FileName).remove('&'), "Dateiname:");
    // Puts English back so that later tests in the same process, which share the application,
    // start untranslated.
    useQtTranslation(1);
}

} // namespace
} // namespace qm
