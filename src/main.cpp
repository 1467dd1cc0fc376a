#include "app/help_tips.h"
#include "app/program_state.h"
#include "app/ui/main_window.h"
#include "app/ui/program_start.h"
#include "app/ui/qt_user_interface.h"

#include <QApplication>

#include <filesystem>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    qm::nameApplication();
    // The program folder, the folder of the executable, holds the language
    // and help-tip files and the defaults; the user's configuration folder
    // what the program writes.
    qm::ProgramState state(std::filesystem::path(QCoreApplication::applicationDirPath().toStdU16String()),
                           qm::userConfigFolder());
    qm::QtUserInterface ui(state.ctx);
    qm::HelpTips helpTips(state.ctx);
    auto window = qm::startProgram(state, ui, helpTips, qm::systemStartupServices());
    return app.exec();
}
