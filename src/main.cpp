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
    // The program folder: the folder of the executable, which holds the
    // language files and the settings files.
    qm::ProgramContext ctx(std::filesystem::path(QCoreApplication::applicationDirPath().toStdU16String()));
    qm::QtUserInterface ui(ctx);
    qm::HelpTips helpTips(ctx);
    auto window = qm::startProgram(ctx, ui, helpTips, qm::systemStartupServices());
    return app.exec();
}
