/*
 * Carries out the shared steps of loading a related model's file. It reads the versioned container
 * with its length checked against the file. It then imports a built tree into a scratch copy of
 * the working set, which takes effect only when takeFileImage accepts it. The failure message, the
 * left-out nodes and the fitted fields are shown from here, in that order after a commit.
 */
#include "import/engine/load_road.h"

#include "codeplug/data_parts.h"
#include "codeplug/member_repair.h"
#include "import/tree/standard_import.h"
#include "platform/file_io.h"
#include "program/data_sets.h"
#include "program/language.h"
#include "program/loaded_values.h"

namespace qm::engine {
namespace {

constexpr LangKey LeftOutText = langKey(302535);

} // namespace

void showCannotLoad(ProgramContext& ctx, UserInterface& ui) { ui.message(getLangText(ctx, langKey(99113))); }

void showNotKeptWarning(ProgramContext& ctx, UserInterface& ui, const FamilyRow& row)
{
    if (row.notKeptWarning)
        ui.message(getLangText(ctx, *row.notKeptWarning));
}

std::optional<ContainerFile> readContainerFile(ProgramContext& ctx, UserInterface& ui,
                                               const std::filesystem::path& path)
{
    // One byte beyond the limit is read, so that an oversized file can be told from one exactly at
    // the limit by the size check below.
    std::optional<std::vector<std::uint8_t>> file = readFileRange(path, 0, MaxDataFileBytes + 1);
    std::optional<int> version;
    if (file && file->size() >= ContainerHeadBytes + ContainerTagBytes)
        version = tagVersion(std::u16string(file->begin(), file->begin() + ContainerTagBytes));
    // The body's length is checked against the file before anything is
    // made of it.
    std::int32_t length = version ? containerLength(*file) : 0;
    // The length must be at least 1 and fit what follows the head. With a 100-byte file and a head
    // of H bytes, length may be at most 100 - H. The sign check runs first, so the 64-bit
    // comparison never sees a negative value.
    if (!version || file->size() > MaxDataFileBytes || length < 1 ||
        static_cast<std::uint64_t>(length) > file->size() - ContainerHeadBytes) {
        showCannotLoad(ctx, ui);
        return std::nullopt;
    }
    auto begin = file->begin() + ContainerHeadBytes;
    return ContainerFile{*version, std::vector<std::uint8_t>(begin, begin + length)};
}

bool importAndCommit(ProgramContext& ctx, UserInterface& ui, const StandardTree& tree,
                     const std::function<void()>& keepBody, std::vector<ImportError> notBuilt)
{
    // The working set as GetCurAllData would copy it, with the file-image
    // set's own position zones.
    std::unique_ptr<DataSet> scratch = scratchWith(*ctx.working, DataParts::all().without(DataPart::PositionZones));
    FileHead& head = scratch->Globe.Head;
    head.Model.assign(u"K414T");
    head.Version.assign(u"V101");
    head.Band = ctx.band.BandCode;
    // scratchWith left the zones out, so they are taken from the file image instead of the working
    // set.
    scratch->PositionZones = ctx.fileImage->PositionZones;

    ImportResult imported = dataFromStandard(tree, *scratch, ctx.band, ctx.defaultChannel);
    FittedFields fitted = fitLoadedData(*scratch, ctx.ansiCodePage);
    if (!takeFileImage(ctx, std::move(scratch))) {
        showCannotLoad(ctx, ui);
        return false;
    }
    // keepBody runs only after takeFileImage succeeded, so a refused commit never replaces the
    // kept body fields.
    keepBody();
    if (!imported.selectedBandText.empty())
        ctx.band.SelectedBandText = imported.selectedBandText;
    checkZoneScanMembers(*ctx.working);
    ctx.noFileName = false;
    std::vector<ImportError>& leftOut = imported.errors;
    // The import's own errors come first, then the build's, all in one message.
    leftOut.insert(leftOut.end(), notBuilt.begin(), notBuilt.end());
    if (!leftOut.empty())
        ui.message(getLangText(ctx, LeftOutText) + u"\r\n" + importErrorText(leftOut));
    showFittedFields(ctx, ui, fitted);
    return true;
}

} // namespace qm::engine
