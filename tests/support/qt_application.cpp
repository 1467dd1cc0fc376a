#include "support/qt_application.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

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

QSize& screenSize()
{
    static QSize size;
    return size;
}

// The offscreen platform reads the size of its screen from a file named in
// the platform's options; the file is read once, when the application is
// made. Returns the platform's name and options.
std::string offscreenPlatform(const std::filesystem::path& configFile)
{
    if (!screenSize().isValid())
        return "offscreen";
    const QJsonObject screen{{"name", "small"},
                             {"x", 0},
                             {"y", 0},
                             {"width", screenSize().width()},
                             {"height", screenSize().height()},
                             {"logicalDpi", 96},
                             {"logicalBaseDpi", 96},
                             {"dpr", 1.0}};
    QFile file(QString::fromStdString(configFile.string()));
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(QJsonDocument(QJsonObject{{"screens", QJsonArray{screen}}}).toJson()) < 0)
        ADD_FAILURE() << "no screen file " << configFile;
    return "offscreen:configfile=" + configFile.string();
}

} // namespace

void setScreenSize(QSize size) { screenSize() = size; }

QApplication& qtApplication()
{
    static int argc = 1;
    static char name[] = "qm_widget_test";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        const std::filesystem::path screenFile =
            std::filesystem::temp_directory_path() / ("qm_screen_" + std::to_string(getpid()) + ".json");
        setenv("QT_QPA_PLATFORM", offscreenPlatform(screenFile).c_str(), 1);
        auto* made = new QApplication(argc, argv);
        std::error_code ignored;
        std::filesystem::remove(screenFile, ignored);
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
