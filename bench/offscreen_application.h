#pragma once
// The one QApplication of a benchmark program, made on first use on the
// offscreen platform.

#include <QApplication>

namespace qm::bench {

inline QApplication& offscreenApplication()
{
    static int argc = 1;
    static char name[] = "qm_bench";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return *app;
}

} // namespace qm::bench
