/*
 * Reads and writes an update set's three files. loadUpdateSet wraps readUpdateSet, which checks
 * the header's size, mark and counts, reads the index and the data (deciphering the data when
 * flagged), then checks the whole set; any failure empties the set. saveUpdateSet writes every
 * wanted part to a ".saving" file beside its target and renames them into place only after all
 * were written. readSpiFile and saveWorkingUpdateSet turn the failure codes into messages.
 */
#include "update/update_set_file.h"

#include "common/user_interface.h"
#include "platform/file_io.h"
#include "program/language.h"
#include "program/program_context.h"
#include "update/update_cipher.h"
#include "update/update_records.h"

#include <array>
#include <fstream>
#include <new>
#include <system_error>

namespace qm {

namespace fs = std::filesystem;

namespace {

fs::path withExtension(const fs::path& header, std::string_view ext)
{
    std::u16string s = header.u16string();
    // The last three UTF-16 units are replaced whatever they are: "C:\sets\New.spi" becomes
    // "C:\sets\New.CDI"; a path of fewer than three units yields just the extension.
    s.resize(s.size() >= 3 ? s.size() - 3 : 0);
    s.append(ext.begin(), ext.end());
    return fs::path(s);
}

std::optional<std::uint64_t> sizeOf(const fs::path& path)
{
    std::error_code ec;
    // A folder or a missing path gives no size, so callers treat it as unreadable.
    if (!fs::is_regular_file(path, ec))
        return std::nullopt;
    const std::uintmax_t n = fs::file_size(path, ec);
    if (ec)
        return std::nullopt;
    return n;
}

// Reads exactly count bytes from the start of the file, or nothing.
std::optional<std::vector<std::uint8_t>> readExactly(const fs::path& path, std::size_t count)
{
    auto bytes = readFileRange(path, 0, count);
    if (!bytes || bytes->size() != count)
        return std::nullopt;
    return bytes;
}

UpdateHead blankHead()
{
    UpdateHead h;
    // Text fields start blank-filled, so a 14-byte V100 header, which holds none of the texts,
    // leaves them blank; trimmedBytes reads each as empty, and isEnciphered then sees no model
    // code.
    for (const std::span<std::uint8_t> text : {std::span<std::uint8_t>(h.modelCode), std::span<std::uint8_t>(h.keyCode),
                                                std::span<std::uint8_t>(h.modelText), std::span<std::uint8_t>(h.versionText)})
        setByteText(text, {});
    return h;
}

UpdateLoadFailure readIndex(const fs::path& path, UpdateSet& set)
{
    const auto count = static_cast<std::size_t>(set.head.blockCount);
    // With no blocks the index file is not needed and is not opened.
    if (count == 0)
        return UpdateLoadFailure::None;
    const auto size = sizeOf(path);
    // The size is checked before reading; blockCount is at most 32767, so at most 32767 × 278
    // bytes are read, and trailing bytes of a longer file are ignored.
    if (!size || *size < count * UpdateBlockSize)
        return UpdateLoadFailure::IndexRead;
    const auto bytes = readExactly(path, count * UpdateBlockSize);
    if (!bytes)
        return UpdateLoadFailure::IndexRead;
    set.blocks.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        RecordBytesReader reader(std::span<const std::uint8_t>(*bytes).subspan(i * UpdateBlockSize, UpdateBlockSize));
        updateBlockFields(reader, set.blocks[i]);
    }
    return UpdateLoadFailure::None;
}

UpdateLoadFailure readData(const fs::path& path, UpdateSet& set)
{
    // readUpdateSet has already held dataLen to 0 through 128 MiB before this allocation.
    const auto length = static_cast<std::size_t>(set.head.dataLen);
    if (length == 0)
        return UpdateLoadFailure::None;
    const auto size = sizeOf(path);
    if (!size)
        return UpdateLoadFailure::DataRead;
    if (*size < length)
        return UpdateLoadFailure::DataShort;
    auto bytes = readExactly(path, length);
    if (!bytes)
        return UpdateLoadFailure::DataRead;
    // Deciphered in place, so set.data holds the bytes deciphered.
    if (isEnciphered(set.head))
        applyUpdateCipher(*bytes, *bytes, updateKey(set.head));
    set.data = std::move(*bytes);
    return UpdateLoadFailure::None;
}

// Writes the file beside its target; false when it could not be written whole.
bool writeBeside(const fs::path& part, std::span<const std::uint8_t> bytes)
{
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    // Closing first lets a failed flush show in the stream state as well as a failed write.
    return static_cast<bool>(out);
}

fs::path partOf(const fs::path& target)
{
    fs::path part = target;
    part += ".saving";
    return part;
}

std::u16string pathUnits(const fs::path& p) { return p.u16string(); }

// "File Format Failed!" or "File Format Error!", the path, "Is Invalid.".
std::u16string invalidFileText(const ProgramContext& ctx, LangKey head, const fs::path& path)
{
    return getLangText(ctx, head) + u"\r\n" + pathUnits(path) + u"\r\n" + getLangText(ctx, langKey(31333));
}

} // namespace

UpdateSetPaths updateSetPaths(const fs::path& header)
{
    return {header, withExtension(header, "CDI"), withExtension(header, "CDD")};
}

namespace {

UpdateLoad readUpdateSet(const fs::path& header)
{
    UpdateLoad load;
    auto fail = [&](UpdateLoadFailure f) {
        load.failure = f;
        load.set = {};
        return load;
    };
    const UpdateSetPaths paths = updateSetPaths(header);
    const auto size = sizeOf(header);
    if (!size)
        return fail(UpdateLoadFailure::HeaderRead);
    // Only the three known header sizes are accepted; a 50-byte header leaves encrypted at 0, and
    // a 14-byte one leaves the texts blank.
    if (*size != UpdateHeadSize && *size != UpdateHeadSizeWithoutFlag && *size != UpdateHeadSizeV100)
        return fail(UpdateLoadFailure::HeaderLength);
    const auto bytes = readExactly(header, static_cast<std::size_t>(*size));
    if (!bytes)
        return fail(UpdateLoadFailure::HeaderRead);
    load.layout = *size == UpdateHeadSizeV100 ? UpdateLayout::V100 : UpdateLayout::V200;
    UpdateSet& set = load.set;
    set.head = blankHead();
    RecordBytesReader reader(*bytes);
    updateHeadFields(reader, set.head);
    // A wrong mark gives HeadMark, which readSpiFile reports without any message.
    if (set.head.headMark != UpdateHeadMark)
        return fail(UpdateLoadFailure::HeadMark);
    if (set.head.blockCount < 0)
        return fail(UpdateLoadFailure::IndexRead);
    // These range checks come before readIndex and readData, so a header out of range cannot size
    // an allocation.
    if (set.head.dataLen < 0 || set.head.dataLen > UpdateMaxBytes)
        return fail(UpdateLoadFailure::DataShort);
    if (const auto f = readIndex(paths.index, set); f != UpdateLoadFailure::None)
        return fail(f);
    if (const auto f = readData(paths.data, set); f != UpdateLoadFailure::None)
        return fail(f);
    // Block offsets can be checked against the data only after both files are read; a block
    // outside the data counts as an index failure.
    if (!isConsistent(set))
        return fail(UpdateLoadFailure::IndexRead);
    return load;
}

} // namespace

UpdateLoad loadUpdateSet(const fs::path& header)
{
    try {
        return readUpdateSet(header);
    } catch (const std::bad_alloc&) {
        // The data file is the large one; what was read is given back.
        UpdateLoad load;
        load.failure = UpdateLoadFailure::DataRead;
        return load;
    }
}

UpdateSaveFailure saveUpdateSet(const UpdateSet& set, const fs::path& header)
{
    const UpdateSetPaths paths = updateSetPaths(header);
    UpdateHead head = set.head;
    // Data is held deciphered once loaded, so it is written plain with its flag cleared; a set
    // flagged but with an empty model code was never deciphered and keeps its flag.
    if (isEnciphered(head))
        head.encrypted = 0;
    std::array<std::uint8_t, UpdateHeadSize> headBytes{};
    RecordBytesWriter headWriter(headBytes);
    updateHeadFields(headWriter, head);

    // A negative count writes no records, and no more records are written than the set holds, so a
    // count above blocks.size() never reads past the vector.
    const auto count = static_cast<std::size_t>(std::max<std::int16_t>(head.blockCount, 0));
    std::vector<std::uint8_t> index(std::min(count, set.blocks.size()) * UpdateBlockSize);
    for (std::size_t i = 0; i * UpdateBlockSize < index.size(); ++i) {
        RecordBytesWriter writer(std::span<std::uint8_t>(index).subspan(i * UpdateBlockSize, UpdateBlockSize));
        updateBlockFields(writer, set.blocks[i]);
    }

    struct Part {
        fs::path target;
        std::span<const std::uint8_t> bytes;
        bool wanted;
        UpdateSaveFailure failure;
    };
    // The index is skipped when it has no records and the data when dataLen is 0 or less; the
    // existing files of those parts are left untouched.
    const std::array<Part, 3> parts = {{
        {paths.header, headBytes, true, UpdateSaveFailure::Header},
        {paths.index, index, !index.empty(), UpdateSaveFailure::Index},
        {paths.data, set.data, head.dataLen > 0, UpdateSaveFailure::Data},
    }};
    // Removes every part's temporary file, including those never written; errors are ignored.
    auto removeParts = [&] {
        std::error_code ec;
        for (const Part& p : parts)
            fs::remove(partOf(p.target), ec);
    };
    for (const Part& p : parts) {
        if (p.wanted && !writeBeside(partOf(p.target), p.bytes)) {
            removeParts();
            return p.failure;
        }
    }
    // Data and index first, the header that names them last.
    for (auto p = parts.rbegin(); p != parts.rend(); ++p) {
        std::error_code ec;
        if (p->wanted)
            fs::rename(partOf(p->target), p->target, ec);
        // A failed rename removes the remaining temporary files and reports that part; targets
        // already renamed stay replaced.
        if (ec) {
            removeParts();
            return p->failure;
        }
    }
    return UpdateSaveFailure::None;
}

bool readSpiFile(ProgramContext& ctx, UpdateState& update, UserInterface& ui)
{
    const fs::path header(update.fileName);
    const UpdateSetPaths paths = updateSetPaths(header);
    UpdateLoad load = loadUpdateSet(header);
    auto say = [&](std::u16string text) { ui.message(text); };
    // HeadMark has no message; every other failure shows one and leaves the working set as it was.
    switch (load.failure) {
    case UpdateLoadFailure::None:
        // Only a successful load replaces the working set and clears noFileName.
        update.set = std::move(load.set);
        update.layout = load.layout;
        update.noFileName = false;
        return true;
    case UpdateLoadFailure::HeaderLength:
        say(invalidFileText(ctx, langKey(31332), paths.header));
        break;
    case UpdateLoadFailure::HeadMark:
        break;
    case UpdateLoadFailure::HeaderRead:
        say(getLangText(ctx, langKey(31337)));
        break;
    case UpdateLoadFailure::IndexRead:
        say(getLangText(ctx, langKey(31335)));
        break;
    case UpdateLoadFailure::DataShort:
        say(invalidFileText(ctx, langKey(31334), paths.data));
        break;
    case UpdateLoadFailure::DataRead:
        say(getLangText(ctx, langKey(31336)));
        break;
    }
    return false;
}

bool saveWorkingUpdateSet(ProgramContext& ctx, UpdateState& update, UserInterface& ui)
{
    const UpdateSaveFailure failure = saveUpdateSet(update.set, fs::path(update.fileName));
    switch (failure) {
    case UpdateSaveFailure::None:
        update.noFileName = false;
        return true;
    case UpdateSaveFailure::Header:
        ui.message(getLangText(ctx, langKey(31338)));
        break;
    case UpdateSaveFailure::Index:
        ui.message(getLangText(ctx, langKey(31339)));
        break;
    case UpdateSaveFailure::Data:
        ui.message(getLangText(ctx, langKey(31340)));
        break;
    }
    return false;
}

} // namespace qm
