/*
 * Copies the language and help folders of the source data tree into a fresh temporary program
 * folder.
 */
#include "support/program_folder.h"

namespace qm::test {

std::filesystem::path sourceDataDir()
{
    return QM_SOURCE_DATA_DIR;
}

ProgramFolder::ProgramFolder()
{
    for (const char* folder : {"language", "Help"})
        std::filesystem::copy(sourceDataDir() / folder, path() / folder, std::filesystem::copy_options::recursive);
}

} // namespace qm::test
