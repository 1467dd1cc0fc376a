#include "files/data_file.h"

#include "codeplug/data_parts.h"
#include "codeplug/member_repair.h"
#include "files/body_reader.h"
#include "files/body_writer.h"
#include "files/other_data_files.h"
#include "platform/code_page.h"
#include "platform/file_io.h"
#include "platform/number_text.h"
#include "platform/utf8.h"
#include "program/data_sets.h"
#include "program/language.h"
#include "program/loaded_values.h"

#include <algorithm>
#include <array>
#include <new>
#include <set>
#include <utility>

namespace qm {
namespace {

constexpr std::size_t HeaderAndHeadBytes = ContainerHeadBytes + DataSetHeaderBytes;
constexpr std::size_t ContainerBytes = ContainerHeadBytes + ContainerTagBytes;

using FileBytes = std::vector<std::uint8_t>;

// The message of a file procedure that failed: its name, "_Error:", a line
// break, "---" and what went wrong.
std::u16string fileError(std::u16string_view procedure, std::u16string_view description)
{
    std::u16string text(procedure);
    text.append(u"_Error:\r\n---").append(description);
    return text;
}

std::u16string pathText(const std::filesystem::path& path)
{
    std::u16string text(1, u'"');
    text.append(path.u16string()).push_back(u'"');
    return text;
}

void showUnknownFormat(ProgramContext& ctx, UserInterface& ui) { ui.message(getLangText(ctx, langKey(99113))); }

std::u16string ansiText(std::span<const std::uint8_t> bytes, int codePage)
{
    return codepage::decode(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), codePage);
}

// Where the trailer lies for a length field, when the file can hold it.
std::optional<std::uint64_t> trailerOffset(std::int32_t length)
{
    if (length < 0)
        return std::nullopt;
    return ContainerHeadBytes + static_cast<std::uint64_t>(length);
}

// An own data file read whole and checked: its version and its body.
struct OwnFile {
    int version;
    FileBytes body;
};

std::optional<OwnFile> readOwnFile(ProgramContext& ctx, UserInterface& ui, const std::filesystem::path& path)
{
    std::optional<FileBytes> file = readFileRange(path, 0, MaxDataFileBytes + 1);
    if (!file) {
        ui.message(fileError(u"LoadFileData", u"The file " + pathText(path) + u" cannot be read."));
        return std::nullopt;
    }
    if (file->size() < ContainerBytes) {
        showUnknownFormat(ctx, ui);
        return std::nullopt;
    }
    std::span<const std::uint8_t> tag(file->data(), ContainerTagBytes);
    std::u16string tagText = ansiText(tag, ctx.ansiCodePage);
    std::optional<int> version = readableFileVersion(tagText);
    if (!version) {
        if (isFileDataVer(ui, tagText) == 1)
            showUnknownFormat(ctx, ui);
        return std::nullopt;
    }
    std::optional<std::uint64_t> trailer = trailerOffset(containerLength(*file));
    if (!trailer || file->size() > MaxDataFileBytes || *trailer + ContainerTagBytes > file->size() ||
        !std::equal(tag.begin(), tag.end(), file->begin() + static_cast<std::ptrdiff_t>(*trailer))) {
        showUnknownFormat(ctx, ui);
        return std::nullopt;
    }
    FileBytes body(file->begin() + ContainerHeadBytes, file->begin() + static_cast<std::ptrdiff_t>(*trailer));
    return OwnFile{*version, std::move(body)};
}

// Get_FileData_Ver on a copy of the file-image set, so that fields the
// file does not carry keep the values they had, and nothing is lost when
// the parse fails. The copy takes the file-image set's place once the load
// succeeds and is freed otherwise, so the program holds only its two data
// sets. The width messages of the texts are shown once each.
std::unique_ptr<DataSet> parseOwnFile(ProgramContext& ctx, UserInterface& ui, OwnFile file)
{
    std::unique_ptr<DataSet> scratch = scratchWith(*ctx.fileImage, DataParts::all());
    BodyReadResult r = getFileDataVer(*scratch, std::move(file.body), {file.version, ctx.ansiCodePage, ctx.band.Limits});
    if (!showBodyRead(ui, r))
        return nullptr;
    return scratch;
}

// The position zones of one set stand in another's place for as long as
// this lives.
class PositionZonesLent {
public:
    PositionZonesLent(DataSet& owner, DataSet& borrower) : owner_(owner), borrower_(borrower) { exchange(); }
    ~PositionZonesLent() { exchange(); }
    PositionZonesLent(const PositionZonesLent&) = delete;
    PositionZonesLent& operator=(const PositionZonesLent&) = delete;

private:
    void exchange() { std::swap(owner_.PositionZones, borrower_.PositionZones); }
    DataSet& owner_;
    DataSet& borrower_;
};

std::unique_ptr<DataSet> readAndParse(ProgramContext& ctx, UserInterface& ui, const std::filesystem::path& path)
{
    std::optional<OwnFile> file = readOwnFile(ctx, ui, path);
    return file ? parseOwnFile(ctx, ui, std::move(*file)) : nullptr;
}

// The parsed set's values brought into range, then taken over; once it is,
// the user is told which fields the fit changed. A band the program does
// not know refuses it, and both sets stay.
bool fitAndTakeOver(ProgramContext& ctx, UserInterface& ui, std::unique_ptr<DataSet> parsed)
{
    FittedFields fitted = fitLoadedData(*parsed, ctx.ansiCodePage);
    if (!takeFileImage(ctx, std::move(parsed))) {
        ui.message(u"Band Error!");
        return false;
    }
    showFittedFields(ctx, ui, fitted);
    return true;
}

bool openLegacyFile(ProgramContext& ctx, OtherModelBodies& bodies, UserInterface& ui,
                    const std::filesystem::path& path, bool quiet)
{
    DataFileLoader load = legacyFileLoader();
    if (load)
        return load(ctx, bodies, ui, path, quiet);
    ui.message(fileError(u"OpenFileData", u"Data files of the older layout, without a version, cannot be opened yet."));
    return false;
}

// The first family whose model check claims the file reads it, once its
// version check takes the file's tag; a family without a loader yet says
// so. A file no family claims is of no format the program knows.
bool openOtherModelFile(ProgramContext& ctx, OtherModelBodies& bodies, UserInterface& ui,
                        const std::filesystem::path& path, const FileCheck& check)
{
    for (const OtherModelReader& reader : otherModelReaders()) {
        if (reader.checkModel(check.model, check.hardware) != 0)
            continue;
        if (reader.checkVersion(ctx, ui, check.versionTag) != 0)
            return false;
        if (!reader.load) {
            ui.message(fileError(u"OpenFileData", u"Data files of the model \"" + check.model + u"\", hardware \"" +
                                                      check.hardware + u"\", cannot be opened yet."));
            return false;
        }
        if (!reader.load(ctx, bodies, ui, path, true))
            return false;
        ui.message(u"Load File OK");
        return true;
    }
    showUnknownFormat(ctx, ui);
    return false;
}

} // namespace

std::int32_t containerLength(std::span<const std::uint8_t> file)
{
    std::uint32_t v = 0;
    for (std::size_t i = ContainerHeadBytes; i-- > ContainerTagBytes;)
        v = (v << 8) | file[i];
    return static_cast<std::int32_t>(v);
}

int checkOwnFileModel(std::u16string_view model, std::u16string_view hardware)
{
    if (rtrimNullView(model) != u"K414T")
        return 1;
    const std::u16string_view h = rtrimNullView(hardware);
    return h == u"V100" || h == u"V101" ? 0 : 2;
}

bool showBodyRead(UserInterface& ui, const BodyReadResult& read)
{
    for (const std::string& m : std::set<std::string>(read.messages.begin(), read.messages.end()))
        ui.message(fromUtf8(m));
    if (!read.ok())
        ui.message(u"Get_FileData_Ver_Error\r\n" + fromUtf8(read.error));
    return read.ok();
}

bool isFileDataTag(std::u16string_view tag) { return !tag.empty() && tag[0] == u'V' && isNumeric(tag.substr(1)); }

std::optional<int> tagVersion(std::u16string_view tag)
{
    if (tag.size() != ContainerTagBytes || tag[0] != u'V' ||
        !std::all_of(tag.begin() + 1, tag.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    int version = 0;
    for (char16_t c : tag.substr(1))
        version = version * 10 + (c - u'0');
    return version;
}

std::optional<int> readableFileVersion(std::u16string_view tag)
{
    std::optional<int> version = tagVersion(tag);
    if (version && (*version < OldestFileVersion || *version > LatestFileVersion))
        return std::nullopt;
    return version;
}

int isFileDataVer(UserInterface& ui, std::u16string_view tag)
{
    if (readableFileVersion(tag))
        return 0;
    if (!isFileDataTag(tag))
        return 1;
    ui.message(fileVersionError(LatestFileVersionTag, tag));
    return 3;
}

std::u16string fileVersionError(std::u16string_view newestTag, std::u16string_view tag)
{
    std::u16string text = u"IsFileData_Ver_Error!\r\nSoft FileVersion:";
    text.append(newestTag).append(u"\r\nOpen FileVersion:").append(tag);
    return text;
}

FileCheck checkFileData(ProgramContext& ctx, UserInterface& ui, const std::filesystem::path& path)
{
    FileCheck check;
    std::optional<FileBytes> head = readFileRange(path, 0, HeaderAndHeadBytes);
    if (!head) {
        ui.message(fileError(u"CheckFileData", u"The file " + pathText(path) + u" cannot be read."));
        return check;
    }
    std::span<const std::uint8_t> bytes(*head);
    check.versionTag = ansiText(bytes.first(std::min(bytes.size(), ContainerTagBytes)), ctx.ansiCodePage);
    if (!isFileDataTag(check.versionTag)) {
        check.kind = FileCheck::Unversioned;
        return check;
    }
    // A file too short for its header, or whose trailer is not its tag, is
    // no data file of any kind the program knows.
    std::optional<std::uint64_t> at;
    if (bytes.size() == HeaderAndHeadBytes)
        at = trailerOffset(containerLength(bytes));
    std::optional<FileBytes> trailer = at ? readFileRange(path, *at, ContainerTagBytes) : std::nullopt;
    if (!trailer || trailer->size() != ContainerTagBytes ||
        !std::equal(trailer->begin(), trailer->end(), bytes.begin())) {
        showUnknownFormat(ctx, ui);
        return check;
    }
    check.model = rtrimNullStr(ansiText(bytes.subspan(ContainerHeadBytes, 8), ctx.ansiCodePage));
    check.hardware = rtrimNullStr(ansiText(bytes.subspan(ContainerHeadBytes + 10, 4), ctx.ansiCodePage));
    if (checkOwnFileModel(check.model, check.hardware) != 0)
        check.kind = FileCheck::OtherModel;
    else
        check.kind = isFileDataVer(ui, check.versionTag) == 0 ? FileCheck::Own : FileCheck::Refused;
    return check;
}

bool openFileData(ProgramContext& ctx, OtherModelBodies& bodies, UserInterface& ui, const std::filesystem::path& path,
                  bool quiet)
{
    bool loaded = false;
    // Every reader works on copies and takes them over once the whole file
    // was read; memory that runs short on the way leaves the data as it was.
    try {
        FileCheck check = checkFileData(ctx, ui, path);
        switch (check.kind) {
        case FileCheck::Own:
            loaded = loadFileData(ctx, ui, path, LoadMode::Open, quiet);
            break;
        case FileCheck::Unversioned:
            loaded = openLegacyFile(ctx, bodies, ui, path, quiet);
            break;
        case FileCheck::OtherModel:
            loaded = openOtherModelFile(ctx, bodies, ui, path, check);
            break;
        case FileCheck::Refused:
            break;
        }
    } catch (const std::bad_alloc&) {
        ui.message(fileError(u"OpenFileData", u"The file " + pathText(path) + u" cannot be read."));
        return false;
    }
    if (loaded) {
        OptionData& option = ctx.working->Globe.Option;
        option.MsgRing = static_cast<std::int16_t>(option.MsgRing & 1);
        option.CallRing = static_cast<std::int16_t>(option.CallRing & 1);
    }
    return loaded;
}

bool loadFileData(ProgramContext& ctx, UserInterface& ui, const std::filesystem::path& path, LoadMode mode,
                  bool quiet)
{
    std::unique_ptr<DataSet> parsed = readAndParse(ctx, ui, path);
    if (!parsed)
        return false;
    if (mode == LoadMode::Quiet) {
        fitLoadedData(*parsed, ctx.ansiCodePage);
        std::swap(ctx.fileImage, parsed);
        return true;
    }
    return takeOverOpenedFile(ctx, ui, std::move(parsed), quiet);
}

bool takeOverOpenedFile(ProgramContext& ctx, UserInterface& ui, std::unique_ptr<DataSet> parsed, bool quiet)
{
    if (!fitAndTakeOver(ctx, ui, std::move(parsed)))
        return false;
    checkZoneScanMembers(*ctx.working);
    ctx.noFileName = false;
    if (!quiet)
        ui.message(u"Load File OK");
    return true;
}

bool loadFileDataQuiet(ProgramContext& ctx, UserInterface& ui, const std::filesystem::path& path)
{
    std::unique_ptr<DataSet> parsed = readAndParse(ctx, ui, path);
    return parsed && fitAndTakeOver(ctx, ui, std::move(parsed));
}

bool saveFileData(ProgramContext& ctx, UserInterface& ui, const std::function<void()>& showSaved)
{
    // The body is what the snapshot would hold: the working set, which the
    // writer does not change, with the file-image set's own position zones.
    // The snapshot itself is taken only once the file is written.
    stampFileHead(ctx);
    FileBodyResult body;
    {
        PositionZonesLent lent(*ctx.fileImage, *ctx.working);
        body = setFileDataVer(*ctx.working, {toU16(ctx.settings.editionCode), ctx.ansiCodePage});
    }
    if (!body.ok())
        ui.message(fileError(u"SaveFileData", fromUtf8(body.error)));
    if (!body.ok() || !writeFileData(ui, std::filesystem::path(ctx.curFileName), body.body))
        return false;
    getCurAllData(ctx);
    tidyAsTheFileHoldsIt(*ctx.fileImage);
    if (showSaved)
        showSaved();
    ctx.noFileName = false;
    ui.message(u"Save File OK");
    return true;
}

bool writeFileData(UserInterface& ui, const std::filesystem::path& path, std::span<const std::uint8_t> body)
{
    std::array<std::uint8_t, ContainerHeadBytes> head{};
    for (std::size_t i = 0; i < ContainerTagBytes; ++i)
        head[i] = static_cast<std::uint8_t>(LatestFileVersionTag[i]);
    auto length = static_cast<std::uint32_t>(body.size());
    for (std::size_t i = 0; i < 4; ++i)
        head[ContainerTagBytes + i] = static_cast<std::uint8_t>(length >> (8 * i));
    const std::span<const std::uint8_t> parts[] = {head, body, std::span(head).first(ContainerTagBytes)};
    std::error_code ec = replaceFile(path, parts);
    if (!ec)
        return true;
    ui.message(fileError(u"WriteFileData",
                         u"The file " + pathText(path) + u" cannot be written: " + fromUtf8(ec.message())));
    return false;
}

} // namespace qm
