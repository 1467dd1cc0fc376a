#include "app/language.h"
#include "app/program_context.h"
#include "app/settings.h"
#include "codeplug/defaults.h"
#include "platform/system_profile.h"

#include <filesystem>

int main(int argc, char** argv)
{
    std::filesystem::path folder = std::filesystem::absolute(argv[0]).parent_path();
    qm::ProgramContext ctx(folder);
    qm::useSystemProfile(ctx, qm::systemProfileFromEnvironment());
    qm::readEditionCode(ctx);
    qm::chooseStartLanguage(ctx);
    qm::initAllData(ctx);
    return 0;
}
