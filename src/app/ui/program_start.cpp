#include "app/ui/program_start.h"

#include "app/file_commands.h"
#include "app/help_tips.h"
#include "app/product.h"
#include "app/ui/list_grids.h"
#include "app/ui/main_commands.h"
#include "app/ui/main_window.h"
#include "app/ui/record_editor_commands.h"
#include "app/ui/qt_user_interface.h"
#include "files/data_file.h"
#include "radio/link/qt/serial_ports.h"

#include <QCoreApplication>
#include <QDate>
#include <QStandardPaths>

namespace qm {

void nameApplication()
{
    QCoreApplication::setOrganizationName(QString());
    QCoreApplication::setApplicationName(
        QString::fromUtf16(ProductName.data(), static_cast<qsizetype>(ProductName.size())));
}

std::filesystem::path userConfigFolder()
{
    return std::filesystem::path(
        QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation).toStdU16String());
}

StartupServices systemStartupServices()
{
    StartupServices services;
    services.system = systemProfileFromEnvironment();
    const QDate today = QDate::currentDate();
    services.today = std::chrono::year_month_day{std::chrono::year{today.year()},
                                                 std::chrono::month{static_cast<unsigned>(today.month())},
                                                 std::chrono::day{static_cast<unsigned>(today.day())}};
    services.checkSavedPort = [](const std::u16string& savedPort) {
        const QString saved = QString::fromStdU16String(savedPort);
        return (isComPortExist(saved) ? saved : getFirstComPort()).toStdU16String();
    };
    // The help tips and the data file of the previous run come with the
    // window's parts (startProgram).
    return services;
}

namespace {

// The File menu, Set > Initialization, the tool bar's file buttons and the
// closing question run the data file commands.
void connectFileCommands(MainWindow& window, const std::shared_ptr<FileCommands>& commands)
{
    window.setCommand("mnuFileNew", [commands] { commands->newFile(); });
    // File > New without its second question: its help tip follows
    // Initialization's.
    window.setCommand("MnuSetInit", [&window, commands] {
        window.helpTips().showKeyTip(u"FileNew");
        commands->initialize();
    });
    window.setCommand("mnuFileOpen", [commands] { commands->open(); });
    window.setCommand("mnuFileSave", [commands] { commands->save(); });
    window.setCommand("mnuFileSaveAs", [commands] { commands->saveAs(); });
    window.setDataFileHooks({[commands] { return commands->isDataModified(); },
                             [commands] { return commands->save(); }});
}

} // namespace

std::unique_ptr<MainWindow> startProgram(ProgramContext& ctx, QtUserInterface& ui, HelpTips& helpTips,
                                         const StartupServices& services)
{
    StartupServices withParts = services;
    if (!withParts.openFileData)
        withParts.openFileData = [&ui](ProgramContext& c) { return openFileData(c, ui, c.curFileName, true); };
    if (!withParts.loadHelpTips)
        withParts.loadHelpTips = [&helpTips](ProgramContext&) { return helpTips.loadHelpTips(); };
    std::unique_ptr<MainWindow> window;
    runStartup(ctx, ui, withParts, [&] {
        window = std::make_unique<MainWindow>(ctx, ui, helpTips);
        ui.setOwner(window.get());
        // The commands live as long as the window.
        FileCommandHooks hooks;
        hooks.showListByData = [w = window.get()] { w->grids().showListByData(); };
        hooks.showCaption = [w = window.get()] { w->grids().showCaption(); };
        auto files = std::make_shared<FileCommands>(ctx, ui, std::move(hooks));
        connectFileCommands(*window, files);
        connectDialogCommands(*window, ctx, ui, helpTips, files);
        connectRecordEditors(*window, ctx, ui, helpTips);
        window->show();
    });
    return window;
}

} // namespace qm
