#include "support/qt_application.h"

#include <QApplication>

#include <cstdlib>

namespace qm::test {

QApplication& qtApplication()
{
    static int argc = 1;
    static char name[] = "qm_widget_test";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        return new QApplication(argc, argv);
    }();
    return *app;
}

} // namespace qm::test
