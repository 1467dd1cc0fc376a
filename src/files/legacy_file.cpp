/*
 * Opens the data files that carry no version container. It reads the model and hardware texts of
 * the header and sends any file not of the own older model to the record-file reader of the K212RX
 * family. Any other file is read whole into a copy of the file-image set through the legacy
 * layout, and that copy is then handed to takeOverOpenedFile. A failure before the takeover shows
 * the unknown-format message and leaves both data sets alone, because parsing works only on the
 * scratch copy. The file also tests a CSV header line for the marker of the wider group-list
 * header.
 */
#include "files/legacy_file.h"

#include "files/data_file.h"
#include "files/legacy_layout.h"
#include "files/other_data_files.h"
#include "files/record_file_walk.h"
#include "platform/code_page.h"
#include "platform/file_io.h"
#include "program/language.h"

#include <algorithm>

namespace qm {
namespace {

void showUnknownFormat(const ProgramContext& ctx, UserInterface& ui)
{
    ui.message(getLangText(ctx, langKey(99113)));
}

// A text of the header, cleaned; what the file lacks of it is missing.
std::u16string headerText(std::span<const std::uint8_t> header, std::size_t from, std::size_t length, int codePage)
{
    // Clamping both ends lets a short header give a shorter or empty text: with 12 bytes, the
    // hardware text at 10-13 gets only bytes 10 and 11; with 5 bytes it is empty.
    std::span<const std::uint8_t> bytes = header.subspan(std::min(from, header.size()));
    bytes = bytes.first(std::min(length, bytes.size()));
    return rtrimNullStr(
        codepage::decode(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), codePage));
}

// A counted file written before the 5-tone decode tones had their wider
// field holds them only in the older one.
void repairUncodeTones(Tone5Data& t)
{
    if (!t.UncodeTones.text().empty())
        return;
    const std::u16string tones = t.Old_UncodeTones.text();
    t.Old_UncodeTones.assign(tones);
    t.UncodeTones.assignWithNul(tones);
}

// The record files of the K212RX family, through that family's reader.
bool loadK212rxRecordFile(ProgramContext& ctx, OtherModelBodies& bodies, UserInterface& ui,
                          const std::filesystem::path& path, std::u16string_view model, std::u16string_view hardware,
                          bool quiet)
{
    // The reader is looked up by family name, and its checkModel must also accept the texts, or
    // the file is refused.
    auto k212rx = std::ranges::find(otherModelReaders(), std::string_view("K212RX"), &OtherModelReader::family);
    if (k212rx == otherModelReaders().end() || !k212rx->checkModel || k212rx->checkModel(model, hardware) != 0) {
        showUnknownFormat(ctx, ui);
        return false;
    }
    if (k212rx->loadRecordFile)
        return k212rx->loadRecordFile(ctx, bodies, ui, path, quiet);
    // A reader without loadRecordFile leaves the file unopened and names its model and hardware.
    ui.message(u"LoadLegacyFileData_Error:\r\n---Record files of the model \"" + std::u16string(model) +
               u"\", hardware \"" + std::u16string(hardware) + u"\", cannot be opened yet.");
    return false;
}

} // namespace

bool loadLegacyFileData(ProgramContext& ctx, OtherModelBodies& bodies, UserInterface& ui,
                        const std::filesystem::path& path, bool quiet)
{
    std::optional<std::vector<std::uint8_t>> header = readFileRange(path, 0, DataSetHeaderBytes);
    if (!header) {
        showUnknownFormat(ctx, ui);
        return false;
    }
    const std::u16string model = headerText(*header, 0, 8, ctx.ansiCodePage);
    const std::u16string hardware = headerText(*header, 10, 4, ctx.ansiCodePage);
    // Any nonzero result means the file is not of the own older model; every such file goes down
    // the K212RX path, which refuses models it does not accept.
    if (checkOwnFileModel(model, hardware) != 0)
        return loadK212rxRecordFile(ctx, bodies, ui, path, model, hardware, quiet);

    // One byte over the limit is requested so that a longer file shows as oversized: a file of 128
    // MiB + 5 bytes reads as 128 MiB + 1 and is refused.
    std::optional<std::vector<std::uint8_t>> file = readFileRange(path, 0, MaxLegacyFileBytes + 1);
    if (!file || file->size() > MaxLegacyFileBytes) {
        showUnknownFormat(ctx, ui);
        return false;
    }
    auto scratch = std::make_unique<DataSet>(*ctx.fileImage);
    if (!parseLegacyFile(ctx, ui, *file, *scratch)) {
        showUnknownFormat(ctx, ui);
        return false;
    }
    // The file bytes, up to 128 MiB, are released before the takeover rather than at return.
    file.reset();
    return takeOverOpenedFile(ctx, ui, std::move(scratch), quiet);
}

bool parseLegacyFile(ProgramContext& ctx, UserInterface& ui, std::span<const std::uint8_t> file, DataSet& data)
{
    LegacyImage image(data);
    image.oldHead = file.size() == OldHeadFileBytes;
    PackedInput in(file, ctx.ansiCodePage);
    // Closes on every way out, before any message of the caller.
    ProgressDisplay progress(ui);
    try {
        // A row failure surfaces here as an exception and refuses the file, with data left half
        // filled.
        readRecordFile(legacyFileLayout, in, image, &progress, getLangText(ctx, langKey(30600)));
    } catch (const std::exception&) {
        return false;
    }
    showStoresEndedEarly(ui, image);
    // Only the counted layout needs its records moved to the slots their numbers name.
    if (image.flags.counted) {
        repairUncodeTones(data.Globe.Tone5);
        placeRecordsByID(data, image.counts);
    } else {
        data.Globe.Option.ContactOutSetEn = 1;
    }
    return true;
}

bool isGCallHeaderEx(const ProgramContext& ctx, std::u16string_view text)
{
    return !text.empty() && text.find(getLangText(ctx, langKey(11515))) != std::u16string_view::npos;
}

} // namespace qm
