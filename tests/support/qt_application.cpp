#include "support/qt_application.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace qm::test {
namespace {

// Ends the application when the tests are done, before the program's exit
// handlers run: Qt's own objects that the application ends with may be gone
// by the time static objects are destroyed.
class QtApplicationEnd : public ::testing::Environment {
public:
    explicit QtApplicationEnd(QApplication* app) : app_(app) {}
    void TearDown() override { delete app_; }

private:
    QApplication* app_;
};

} // namespace

QApplication& qtApplication()
{
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
        return *app;
    static int argc = 1;
    static char name[] = "qm73b-test";
    static char* argv[] = {name, nullptr};
    auto* app = new QApplication(argc, argv);
    ::testing::AddGlobalTestEnvironment(new QtApplicationEnd(app));
    return *app;
}

} // namespace qm::test
