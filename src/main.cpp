#include "app/help_tips.h"
#include "app/ui/main_window.h"
#include "app/ui/program_start.h"
#include "app/ui/qt_user_interface.h"
#include "program/program_context.h"

#include <QApplication>

#include <filesystem>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    qm::nameApplication();
    // The program folder, the folder of the executable, holds the language
    // and help-tip files and the defaults; the user's configuration folder
    // what the program writes.
    qm::ProgramContext ctx(std::filesystem::path(QCoreApplication::applicationDirPath().toStdU16String()),
                           qm::userConfigFolder());
    qm::QtUserInterface ui(ctx);
    qm::HelpTips helpTips(ctx);
    auto window = qm::startProgram(ctx, ui, helpTips, qm::systemStartupServices());
    return app.exec();
}
