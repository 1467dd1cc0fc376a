#include "app/ui/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <array>

namespace qm {
namespace {

// By language number 1 to 5.
constexpr std::array<const char*, 5> QtLocales{"en", "zh_CN", "zh_TW", "de", "ru"};

// The installed translation is a child of the application, found by name.
const QString TranslatorName = QStringLiteral("qtTranslation");

} // namespace

QString qtLocaleOfLanguage(int langIndex)
{
    if (langIndex < 1 || langIndex > static_cast<int>(QtLocales.size()))
        langIndex = 1;
    return QString::fromLatin1(QtLocales[static_cast<std::size_t>(langIndex - 1)]);
}

bool useQtTranslation(int langIndex)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (auto* installed = app->findChild<QTranslator*>(TranslatorName, Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
    }
    const QLocale locale(qtLocaleOfLanguage(langIndex));
    if (locale.language() == QLocale::English)
        return true;
    // "qt_<locale>.qm" takes in Qt's module catalogues (qtbase and the
    // others) that are installed.
    auto* translator = new QTranslator(app);
    translator->setObjectName(TranslatorName);
    if (!translator->load(locale, QStringLiteral("qt"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

} // namespace qm
