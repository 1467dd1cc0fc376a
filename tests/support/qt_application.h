#pragma once
// The one QApplication of a test program, made on first use; widget tests
// run it on the offscreen platform.

class QApplication;

namespace qm::test {

QApplication& qtApplication();

} // namespace qm::test
