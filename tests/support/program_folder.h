#pragma once
// A fresh program folder under the system's temporary folder holding the
// language and help-tip files that come with the program, as a new
// installation has them, and apart from it a fresh, empty configuration
// folder of the user; both removed again when the object goes.

#include "support/temp_dir.h"

namespace qm::test {

// The data folder of the source tree, which the program ships beside its
// executable.
std::filesystem::path sourceDataDir();

class ProgramFolder : public TempDir {
public:
    ProgramFolder();

    const std::filesystem::path& config() const { return config_.path(); }

private:
    TempDir config_;
};

} // namespace qm::test
