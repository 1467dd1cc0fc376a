#include "support/program_folder.h"

namespace qm::test {

ProgramFolder::ProgramFolder()
{
    for (const char* folder : {"language", "Help"})
        std::filesystem::copy(std::filesystem::path(QM_SOURCE_DATA_DIR) / folder, path() / folder,
                              std::filesystem::copy_options::recursive);
}

} // namespace qm::test
