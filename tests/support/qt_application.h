#pragma once
// The one QApplication of a widget test program, made on first use, always
// on the offscreen platform, whatever the environment names; and where the
// pictures of the windows go.

#include <QString>

#include <string_view>

class QApplication;

namespace qm::test {

QApplication& qtApplication();

// A path for a picture of a window, in the build folder's screenshots
// folder (made when missing), to look at after the run.
QString screenshotPath(std::string_view fileName);

} // namespace qm::test
