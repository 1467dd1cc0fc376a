#include "support/program_folder.h"

namespace qm::test {

ProgramFolder::ProgramFolder()
{
    std::filesystem::copy(std::filesystem::path(QM_SOURCE_DATA_DIR) / "language", path() / "language",
                          std::filesystem::copy_options::recursive);
}

} // namespace qm::test
