#include "app/ui/program_start.h"

#include "app/file_commands.h"
#include "app/help_tips.h"
#include "app/product.h"
#include "app/program_state.h"
#include "app/radio_commands.h"
#include "app/ui/list_grids.h"
#include "app/ui/main_commands.h"
#include "app/ui/main_window.h"
#include "app/ui/record_editor_commands.h"
#include "app/ui/qt_user_interface.h"
#include "files/data_file.h"
#include "files/k212rxp_export.h"
#include "pictures/ui/frm_pic.h"
#include "radio/link/port_choice.h"
#include "radio/link/qt/serial_link.h"
#include "radio/link/qt/serial_ports.h"
#include "radio/link/ui/frm_com_set.h"
#include "radio/link/ui/frm_normal.h"
#include "radio/link/ui/qt_transfer_windows.h"
#include "update/ui/frm_delete_file_block.h"
#include "update/ui/frm_update.h"
#include "update/update_write.h"

#include <QCoreApplication>
#include <QDate>
#include <QStandardPaths>

#include <utility>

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
        return presentPort(listSerialPorts(), savedPort);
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

// The radio link of the window: its port, its windows and the commands
// that use them, for as long as the window lives.
struct RadioLink {
    RadioLink(ProgramState& state, UserInterface& ui, MainWindow& window, std::shared_ptr<FileCommands> files)
        : windows(state.ctx, &window, &window.helpTips()),
          commands(state, ui, windows, port,
                   {[files] { return files->isDataModified(); }, [files] { return files->save(); },
                    [&window] { window.grids().showListByData(); }}),
          update(state.ctx, ui, windows, port)
    {
    }

    SerialLink port;
    QtTransferWindows windows;
    RadioCommands commands;
    UpdateTransfer update;
};

// Program > Read and Write, the radio information and the basic
// information of the page tree, Settings > COM Port, the picture window
// of Tools > Boot Image, Standby Picture 1 and 2, and Tools > Update.
void connectRadioCommands(MainWindow& window, ProgramState& state, UserInterface& ui,
                          std::shared_ptr<FileCommands> files)
{
    ProgramContext& ctx = state.ctx;
    auto link = std::make_shared<RadioLink>(state, ui, window, files);
    // The update window: the save question first (Cancel, or a save that
    // did not happen, opens nothing), then the default code plug.
    window.setCommand("MnuToolUpdate", [link, files, &ctx, &state, &ui, &window] {
        const SaveOffer offer = files->offerToSave();
        if (offer == SaveOffer::Cancelled || offer == SaveOffer::SaveFailed)
            return;
        files->newFileData();
        FrmUpdate update(
            ctx, state.update, ui, listSerialPorts(),
            [link](const UpdateWriteRequest& r) { return writeUpdateSet(link->update, r); },
            [&ctx, &state, &ui, &window] {
                FrmDeleteFileBlock deletion(ctx, state.update, ui, &window);
                deletion.exec();
            },
            &window);
        update.exec();
    });
    window.setCommand("mnuProRead", [link] { link->commands.read(); });
    window.setCommand("MnuProWrite", [link] { link->commands.write(); });
    window.setCommand("MnuEMg", [link] { link->commands.readRadioInfo(); });
    window.setCommand("Frm_Normal", [&ctx, &window] {
        FrmNormal basic(ctx, &window.helpTips(), &window);
        basic.exec();
    });
    window.setCommand("MnuSetCom", [&ctx, &window] {
        FrmComSet ports(ctx, listSerialPorts, &window.helpTips(), &window);
        ports.exec();
    });
    for (const auto& [command, slot] : {std::pair{"MnuToolBootImage", PicSlot::BootImage},
                                        std::pair{"MnuToolCHPic", PicSlot::Standby1},
                                        std::pair{"MnuToolCHPic1", PicSlot::Standby2}}) {
        window.setCommand(command, [link, &ctx, &state, &ui, &window, slot] {
            state.pictures.picSlot = slot;
            FrmPic pictures(ctx, state.pictures, ui, link->commands.pictureLink(), &window.helpTips(), &window);
            pictures.exec();
        });
    }
}

} // namespace

std::unique_ptr<MainWindow> startProgram(ProgramState& state, QtUserInterface& ui, HelpTips& helpTips,
                                         const StartupServices& services)
{
    ProgramContext& ctx = state.ctx;
    StartupServices withParts = services;
    if (!withParts.openFileData)
        withParts.openFileData = [&ui, &bodies = state.otherModels](ProgramContext& c) {
            return openFileData(c, bodies, ui, c.curFileName, true);
        };
    if (!withParts.loadHelpTips)
        withParts.loadHelpTips = [&helpTips](ProgramContext&) { return helpTips.loadHelpTips(); };
    std::unique_ptr<MainWindow> window;
    runStartup(ctx, state.blockMarking, ui, withParts, [&] {
        window = std::make_unique<MainWindow>(ctx, ui, helpTips);
        ui.setOwner(window.get());
        // The commands live as long as the window.
        FileCommandHooks hooks;
        hooks.showListByData = [w = window.get()] { w->grids().showListByData(); };
        hooks.showCaption = [w = window.get()] { w->grids().showCaption(); };
        auto files = std::make_shared<FileCommands>(ctx, state.otherModels, ui, std::move(hooks));
        connectFileCommands(*window, files);
        connectDialogCommands(*window, state, ui, helpTips, files);
        setRelatedModelExport(*window, files,
                              [&ctx, &ui](const std::filesystem::path& path) { exportFileData(ctx, ui, path); });
        connectRadioCommands(*window, state, ui, files);
        connectRecordEditors(*window, ctx, ui, helpTips);
        window->show();
    });
    return window;
}

} // namespace qm
