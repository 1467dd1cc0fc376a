#include "app/ui/program_start.h"

#include "app/file_commands.h"
#include "app/product.h"
#include "app/radio_commands.h"
#include "app/ui/list_grids.h"
#include "app/ui/main_window.h"
#include "app/ui/qt_user_interface.h"
#include "files/data_file.h"
#include "radio/link/qt/serial_link.h"
#include "radio/link/qt/serial_ports.h"
#include "radio/link/ui/frm_com_set.h"
#include "radio/link/ui/frm_normal.h"
#include "radio/link/ui/qt_transfer_windows.h"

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
    // Help tips come with their own part of the program: until then there
    // are none. The data file of the previous run is opened through the
    // window's user interface (startProgram).
    return services;
}

namespace {

// The File menu, the tool bar's file buttons and the closing question run
// the data file commands, which live as long as the window.
std::shared_ptr<FileCommands> connectFileCommands(MainWindow& window, ProgramContext& ctx, UserInterface& ui)
{
    auto commands = std::make_shared<FileCommands>(ctx, ui, FileCommandHooks{[&window] {
                                                                 window.grids().showListByData();
                                                             }});
    window.setCommand("mnuFileNew", [commands] { commands->newFile(); });
    window.setCommand("MnuSetInit", [commands] { commands->newFile(true); });
    window.setCommand("mnuFileOpen", [commands] { commands->open(); });
    window.setCommand("mnuFileSave", [commands] { commands->save(); });
    window.setCommand("mnuFileSaveAs", [commands] { commands->saveAs(); });
    window.setDataFileHooks({[commands] { return commands->isDataModified(); },
                             [commands] { return commands->save(); }});
    return commands;
}

// The radio link of the window: its port, its windows and the commands
// that use them, for as long as the window lives.
struct RadioLink {
    RadioLink(ProgramContext& ctx, UserInterface& ui, MainWindow& window, std::shared_ptr<FileCommands> files)
        : windows(ctx, &window),
          commands(ctx, ui, windows, port,
                   {[files] { return files->isDataModified(); }, [files] { return files->save(); },
                    [&window] { window.grids().showListByData(); }})
    {
    }

    SerialLink port;
    QtTransferWindows windows;
    RadioCommands commands;
};

// Program > Read and Write, the radio information and the basic
// information of the page tree, and Settings > COM Port.
void connectRadioCommands(MainWindow& window, ProgramContext& ctx, UserInterface& ui,
                          std::shared_ptr<FileCommands> files)
{
    auto link = std::make_shared<RadioLink>(ctx, ui, window, std::move(files));
    window.setCommand("mnuProRead", [link] { link->commands.read(); });
    window.setCommand("MnuProWrite", [link] { link->commands.write(); });
    window.setCommand("MnuEMg", [link] { link->commands.readRadioInfo(); });
    window.setCommand("Frm_Normal", [&ctx, &window] {
        FrmNormal basic(ctx, &window);
        basic.exec();
    });
    window.setCommand("MnuSetCom", [&ctx, &window] {
        FrmComSet ports(ctx, listSerialPorts, &window);
        ports.exec();
    });
}

} // namespace

std::unique_ptr<MainWindow> startProgram(ProgramContext& ctx, QtUserInterface& ui, const StartupServices& services)
{
    StartupServices withDataFile = services;
    if (!withDataFile.openFileData)
        withDataFile.openFileData = [&ui](ProgramContext& c) { return openFileData(c, ui, c.curFileName, true); };
    std::unique_ptr<MainWindow> window;
    runStartup(ctx, ui, withDataFile, [&] {
        window = std::make_unique<MainWindow>(ctx, ui);
        ui.setOwner(window.get());
        connectRadioCommands(*window, ctx, ui, connectFileCommands(*window, ctx, ui));
        window->show();
    });
    return window;
}

} // namespace qm
