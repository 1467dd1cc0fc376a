#pragma once
// The one QApplication of a widget test program, made on first use, always
// on the offscreen platform, whatever the environment names; the size of
// its one screen; and where the pictures of the windows go.

#include <QSize>
#include <QString>

#include <string_view>

class QApplication;

namespace qm::test {

QApplication& qtApplication();

// The size of the offscreen screen, in pixels, for a test program that
// measures windows against a given screen. Takes effect only before the
// application is made; without it the screen is the platform's default.
void setScreenSize(QSize size);

// The smallest desktop the windows are made to fit: 1366 by 768 less a
// 40-pixel task bar.
inline const QSize SmallScreen(1366, 728);

// A path for a picture of a window, in the build folder's screenshots
// folder (made when missing), to look at after the run.
QString screenshotPath(std::string_view fileName);

} // namespace qm::test
