#include "support/qt_application.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace qm::test {
namespace {

// Ends the application when the tests are done, before the program's exit
// handlers run: Qt's own objects that the application ends with may be gone
// by the time static objects are destroyed, and an application never ended
// leaves the font library's memory to the leak check.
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
    static int argc = 1;
    static char name[] = "qm_widget_test";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        auto* made = new QApplication(argc, argv);
        ::testing::AddGlobalTestEnvironment(new QtApplicationEnd(made));
        return made;
    }();
    return *app;
}

QString screenshotPath(std::string_view fileName)
{
    const std::filesystem::path folder(QM_SCREENSHOT_DIR);
    std::filesystem::create_directories(folder);
    return QString::fromStdString((folder / fileName).string());
}

} // namespace qm::test
