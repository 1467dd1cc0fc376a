#include "app/startup.h"

#include "app/band_selection.h"
#include "codeplug/defaults.h"
#include "program/language.h"
#include "program/new_code_plug.h"
#include "program/program_context.h"
#include "program/settings.h"
#include "radio/image/block_marking.h"

#include <filesystem>

namespace qm {
namespace {

constexpr int DefaultBandCode = 0;  // "UHF{400 - 480 MHz}"

// The default radio of a new code plug: model K414T in the first band.
void useDefaultRadio(ProgramContext& ctx, UserInterface& ui)
{
    ctx.band.ModelName = u"K414T";
    selectBandOrReport(ctx.band, DefaultBandCode, ui);
    ctx.run.hardwareVersionText = u"V100";
}

// A serial handle that an earlier run stored while its port was open. The
// number is never closed: by now it may name any file of any process, this
// one included. The stored value is only reset.
void forgetStoredCommHandle(ProgramContext& ctx)
{
    if (ctx.settings.user.commHandle == 0)
        return;
    ctx.settings.user.commHandle = 0;
    writeSetupNumber(ctx, "CommHandle", 0);
}

// A file that exists, is a regular file (links followed) and is not hidden.
bool isOrdinaryFile(const std::filesystem::path& file)
{
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
        return false;
    std::string name = file.filename().string();
    return !name.empty() && name.front() != '.';
}

// Loads the data file of the previous run over the default code plug. A file
// that fails to load leaves the default code plug under its name "new.rdt".
void openLastFile(ProgramContext& ctx, const StartupServices& services)
{
    const std::u16string& lastFile = ctx.settings.user.lastFile;
    if (lastFile.empty() || !services.openFileData || !isOrdinaryFile(std::filesystem::path(lastFile)))
        return;
    std::u16string remembered = ctx.curFileName;
    ctx.curFileName = lastFile;
    if (!services.openFileData(ctx))
        ctx.curFileName = std::move(remembered);
}

} // namespace

void runStartup(ProgramContext& ctx, BlockMarkingState& marking, UserInterface& ui, const StartupServices& services,
                const std::function<void()>& showMainWindow)
{
    // The system the program runs on: its locale and version answers.
    useSystemProfile(ctx, services.system);

    // The user's configuration folder, with the installation's defaults of
    // the files it lacks. A settings file that cannot be written is told to
    // the user from here on.
    ctx.settings.unwritable.ui = &ui;
    seedConfigFolder(ctx);

    // Edition, the codec's block write flags (all on but the auto-repeater
    // offsets) and the option switches. The CTCSS and band tables need no
    // step: they are constant data.
    readEditionCode(ctx);
    marking.flags = initAutoTestAreaFlags();
    loadExtendedOptions(ctx);

    // Run defaults: no log, the other data as transfer object, no echo,
    // no password, the FM broadcast range.
    ctx.run = RunState{};

    // The user-interface language from the system locale, then the edition,
    // and its help tips.
    chooseStartLanguage(ctx);
    ctx.run.helpTipsOn = services.loadHelpTips && services.loadHelpTips(ctx);

    useDefaultRadio(ctx, ui);

    // User settings. A saved port the system no longer has gives way to the
    // first port there is; the port is written back on every start.
    readUserSettings(ctx);
    forgetStoredCommHandle(ctx);
    UserSettings& user = ctx.settings.user;
    if (services.checkSavedPort)
        user.comPort = services.checkSavedPort(user.comPort);
    writeSetupText(ctx, "comPort", user.comPort);

    // The default code plug, then the data file of the previous run over it.
    initEditState(ctx.editState);
    initAllData(ctx);
    initRadioInfo(ctx.radioInfo, services.today);
    readTestData(ctx);
    openLastFile(ctx, services);

    // The view flags (all four 1 when Setting.ini cannot be read), the main
    // window, and the APRS unit choice after it.
    readSettingFlags(ctx);
    showMainWindow();
    readHighUnit(ctx);
}

} // namespace qm
