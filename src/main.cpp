#include "app/program_context.h"
#include "codeplug/defaults.h"

#include <filesystem>

int main(int argc, char** argv)
{
    std::filesystem::path folder = std::filesystem::absolute(argv[0]).parent_path();
    qm::ProgramContext ctx(folder);
    qm::initAllData(ctx);
    return 0;
}
