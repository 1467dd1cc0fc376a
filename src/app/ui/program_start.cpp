#include "app/ui/program_start.h"

#include "app/ui/main_window.h"
#include "app/ui/qt_user_interface.h"
#include "radio/link/qt/serial_ports.h"

#include <QDate>

namespace qm {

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
    // Help tips and the data file of the previous run come with their own
    // parts of the program: until then there are no tips, and the default
    // code plug stays.
    return services;
}

std::unique_ptr<MainWindow> startProgram(ProgramContext& ctx, QtUserInterface& ui, const StartupServices& services)
{
    std::unique_ptr<MainWindow> window;
    runStartup(ctx, ui, services, [&] {
        window = std::make_unique<MainWindow>(ctx, ui);
        ui.setOwner(window.get());
        window->show();
    });
    return window;
}

} // namespace qm
