/*
 * Drives the update window: it keeps the selected block and the start-address text being typed,
 * builds the tree of the set's blocks, and turns the user's choices into calls on the working set.
 * Loading and saving go through readSpiFile and saveWorkingUpdateSet, adding a block through
 * addBlockFile, and writing or exporting first applies the typed start address and builds the page
 * map. refresh rebuilds the tree and reselects block 0 after the set changes; changes end with
 * notify, which calls the changed callback when one is set.
 */
#include "update/update_window.h"

#include "platform/code_page.h"
#include "platform/file_io.h"
#include "program/language.h"
#include "program/program_context.h"
#include "program/settings.h"
#include "radio/link/port_choice.h"
#include "update/update_blocks.h"
#include "update/update_set_file.h"

#include <algorithm>
#include <charconv>
#include <new>

namespace qm {

namespace fs = std::filesystem;

UpdateWindow::UpdateWindow(ProgramContext& ctx, UpdateState& update, UserInterface& ui,
                           std::vector<std::u16string> ports, Writer writer)
    : ctx_(ctx), update_(update), ui_(ui), ports_(std::move(ports)), writer_(std::move(writer))
{
}

std::u16string UpdateWindow::text(LangKey key) const { return getLangText(ctx_, key); }

void UpdateWindow::notify()
{
    if (changed)
        changed();
}

void UpdateWindow::load()
{
    ctx_.run.duplexMode = true;
    update_.fileName = u"New.spi";
    update_.noFileName = true;
    label_.clear();
    // The saved port while it is there, else the first listed, else none;
    // written back in each case.
    choosePort(presentPort(ports_, ctx_.settings.user.comPort));
    const std::vector<std::u16string> speeds(Speeds.begin(), Speeds.end());
    const std::u16string speed = validListText(speeds, readSetupText(ctx_, "PortSpeed"));
    // validListText hands back a listed speed, item 0 when the saved one is not listed, so find
    // gives that speed's index.
    speedIndex_ = static_cast<int>(std::find(speeds.begin(), speeds.end(), speed) - speeds.begin());
    refresh();
}

std::u16string UpdateWindow::fileLabel() const { return label_.empty() ? text(langKey(31302)) : label_; }

std::u16string UpdateWindow::modelText() const
{
    return codepage::decode(trimmedBytes(update_.set.head.modelText), ctx_.ansiCodePage);
}

std::u16string UpdateWindow::versionText() const
{
    return codepage::decode(trimmedBytes(update_.set.head.versionText), ctx_.ansiCodePage);
}

bool UpdateWindow::encrypted() const { return update_.set.head.encrypted != 0; }

bool UpdateWindow::duplex() const { return ctx_.run.duplexMode; }

void UpdateWindow::choosePort(std::u16string_view port)
{
    ctx_.settings.user.comPort = port;
    writeSetupText(ctx_, "comPort", port);
}

void UpdateWindow::chooseSpeed(int index)
{
    // An index outside the speed list is ignored and nothing is saved.
    if (index < 0 || index >= static_cast<int>(Speeds.size()))
        return;
    speedIndex_ = index;
    writeSetupText(ctx_, "PortSpeed", Speeds[static_cast<std::size_t>(index)]);
}

void UpdateWindow::setDuplex(bool ticked) { ctx_.run.duplexMode = ticked; }

void UpdateWindow::openSet()
{
    const auto path = ui_.chooseOpenFile({}, text(langKey(31322)), fs::path(update_.fileName).parent_path());
    if (!path)
        return;
    update_.fileName = path->u16string();
    if (readSpiFile(ctx_, update_, ui_)) {
        // The label shows the path only after a successful load; a failed load keeps the previous
        // set and label.
        label_ = update_.fileName;
        refresh();
        ui_.message(text(langKey(31330)));
    } else {
        ui_.message(text(langKey(31331)));
    }
}

std::optional<PageMap> UpdateWindow::pageMap()
{
    // The typed start address is applied first, so the map sees what is on screen; text that is
    // empty or not all hex digits leaves the block's address as it was.
    editStartAddress(startText_);
    PageMapResult r = makePageMap(update_.set);
    switch (r.failure) {
    case PageMapFailure::None:
        return std::move(r.map);
    case PageMapFailure::NoData:
        ui_.message(text(langKey(31342)));
        break;
    case PageMapFailure::Misplaced:
        ui_.message(text(langKey(31343)));
        break;
    case PageMapFailure::OutsideAddressSpace:
        ui_.message(text(langKey(31357)));
        break;
    }
    return std::nullopt;
}

void UpdateWindow::writeSet()
{
    if (update_.set.head.dataLen < 1) {
        ui_.message(text(langKey(31347)));
        return;
    }
    const auto map = pageMap();
    if (!map)
        return;
    UpdateWriteRequest request;
    request.set = &update_.set;
    // request.map points at the local map, so it stays valid only while writer_ runs.
    request.map = &*map;
    request.layout = update_.layout;
    request.portPath = port();
    const std::u16string_view speed = Speeds[static_cast<std::size_t>(speedIndex_)];
    // The speed text's decimal digits give the rate: "115200" becomes 115200.
    request.baudRate = 0;
    for (const char16_t c : speed)
        request.baudRate = request.baudRate * 10 + (c - u'0');
    request.duplex = ctx_.run.duplexMode;
    writer_(request);
}

// ---- set editing ----

void UpdateWindow::refresh()
{
    showTree();
    const UpdateSet& set = update_.set;
    // With no blocks, currentBlock_ and startText_ keep their previous values.
    if (set.head.blockCount > 0) {
        currentBlock_ = 0;
        startText_ = hexStr(set.blocks[0].startAddr, 8);
    }
    notify();
}

void UpdateWindow::showTree()
{
    UpdateSet& set = update_.set;
    tree_.clear();
    // Node keys are "N0" for the set and "N0" plus the block index for blocks: block 12 gets
    // "N012".
    tree_.push_back({u"N0", pathFileName(update_.fileName) + u"--" + hexStr(set.head.addrOffset, 6)});
    for (std::size_t i = 0; i < set.blocks.size(); ++i) {
        UpdateBlock& block = set.blocks[i];
        // Showing the tree rewrites each stored name trimmed and blank-filled.
        cleanBlockName(block);
        const std::string n = std::to_string(i);
        tree_.push_back({u"N0" + std::u16string(n.begin(), n.end()),
                         codepage::decode(trimmedBytes(block.blockName), ctx_.ansiCodePage) + u"--" +
                             hexStr(block.startAddr, 8)});
    }
}

int UpdateWindow::blockIndexOfKey(std::u16string_view key)
{
    if (key.size() < 3)
        return -1;
    int index = 0;
    // The first two characters are skipped: "N012" gives 12, and the root "N0" gives -1 by the
    // length check.
    for (const char16_t c : key.substr(2)) {
        // The cap keeps index * 10 within int; any non-digit refuses the key.
        if (c < u'0' || c > u'9' || index > 100000)
            return -1;
        index = index * 10 + (c - u'0');
    }
    return index;
}

UpdateBlockInfo UpdateWindow::blockInfo() const
{
    UpdateBlockInfo info;
    const UpdateSet& set = update_.set;
    if (currentBlock_ < 0 || currentBlock_ >= static_cast<int>(set.blocks.size()))
        return info;
    const UpdateBlock& block = set.blocks[static_cast<std::size_t>(currentBlock_)];
    info.startAddr = startText_;
    info.length = hexStr(block.blockLen, 6);
    info.kind = block.blockKind;
    info.noEncrypt = block.noEncrypt != 0;
    // The dump stops where the data ends.
    const std::size_t from = static_cast<std::size_t>(block.dataOffset);
    // n is at most 32 and never runs past the data: an offset at or beyond its end gives no dump.
    const std::size_t n = std::min<std::size_t>(32, set.data.size() - std::min(from, set.data.size()));
    for (std::size_t i = 0; i < n; ++i) {
        info.dump += u" " + hexStr(set.data[from + i], 2);
        if (i % 16 == 15)
            info.dump += u"\r\n";
    }
    return info;
}

void UpdateWindow::selectNode(std::u16string_view key)
{
    const int index = blockIndexOfKey(key);
    if (index < 0 || index >= static_cast<int>(update_.set.blocks.size()))
        return;
    currentBlock_ = index;
    startText_ = hexStr(update_.set.blocks[static_cast<std::size_t>(index)].startAddr, 8);
    notify();
}

std::optional<char16_t> UpdateWindow::addressKey(char16_t c)
{
    if (c > 127)
        return std::nullopt;
    // Control characters and DEL pass unchanged along with hex digits; lower-case a to f become
    // upper case, and every other character, above 127 too, is refused.
    if (c < 32 || c == 127 || (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F'))
        return c;
    if (c >= u'a' && c <= u'f')
        return static_cast<char16_t>(c - u'a' + u'A');
    return std::nullopt;
}

void UpdateWindow::editStartAddress(std::u16string_view text)
{
    // Only the first 8 characters are kept; the text stays as typed even when it does not parse.
    startText_ = text.substr(0, 8);
    UpdateSet& set = update_.set;
    if (startText_.empty() || currentBlock_ < 0 || currentBlock_ >= static_cast<int>(set.blocks.size()))
        return;
    std::uint32_t value = 0;
    for (const char16_t c : startText_) {
        const auto digit = addressKey(c);
        // Control characters pass addressKey but lie below '0', so they end the parse without a
        // change.
        if (!digit || *digit < u'0')
            return;
        // Each digit shifts in four bits: "08020000" gives 08020000h, and "FFFFFFFF" is stored as
        // -1 in the signed field.
        value = value << 4 | static_cast<std::uint32_t>(*digit <= u'9' ? *digit - u'0' : *digit - u'A' + 10);
    }
    set.blocks[static_cast<std::size_t>(currentBlock_)].startAddr = static_cast<std::int32_t>(value);
    showTree();
    notify();
}

void UpdateWindow::saveSet()
{
    const auto path = ui_.chooseSaveFile({}, text(langKey(31323)), fs::path(update_.fileName));
    if (!path)
        return;
    // The chosen name is kept even when the save fails.
    update_.fileName = path->u16string();
    saveWorkingUpdateSet(ctx_, update_, ui_);
    notify();
}

void UpdateWindow::addBlock()
{
    const auto path = ui_.chooseOpenFile({}, text(langKey(31324)), fs::path(update_.fileName).parent_path());
    if (!path)
        return;
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(*path, ec);
    // A file known to be too large is refused before reading; when its size cannot be had, the
    // read is still capped by passing UpdateMaxBytes.
    if (!ec && size > static_cast<std::uintmax_t>(UpdateMaxBytes)) {
        ui_.message(text(langKey(31356)));
        return;
    }
    AddBlockResult added;
    // Reading and adding allocate up to the file's size, so running out of memory is reported as a
    // failed read.
    try {
        const auto bytes = readFileBytes(*path, static_cast<std::size_t>(UpdateMaxBytes));
        if (!bytes) {
            ui_.message(text(langKey(31331)));
            return;
        }
        added = addBlockFile(update_.set, path->u16string(), *bytes, ctx_.ansiCodePage);
    } catch (const std::bad_alloc&) {
        ui_.message(text(langKey(31331)));
        return;
    }
    switch (added) {
    case AddBlockResult::Added:
    case AddBlockResult::Replaced:
        break;
    case AddBlockResult::Empty:
        ui_.message(text(langKey(31341)));
        break;
    case AddBlockResult::TooLarge:
        ui_.message(text(langKey(31356)));
        break;
    case AddBlockResult::SharedData:
        ui_.message(text(langKey(31362)));
        break;
    }
    // The tree is rebuilt after every outcome, refusals included.
    refresh();
}

void UpdateWindow::exportBin()
{
    const auto map = pageMap();
    if (!map)
        return;
    const auto image = makeBinImage(*map, update_.set);
    // No image means it would pass 128 MiB.
    if (!image) {
        ui_.message(text(langKey(31344)));
        return;
    }
    const auto path = ui_.chooseSaveFile({}, text(langKey(31325)), {});
    if (!path)
        return;
    const std::span<const std::uint8_t> parts[] = {*image};
    // The message says whether replaceFile wrote the image.
    ui_.message(text(replaceFile(*path, parts) ? langKey(31346) : langKey(31345)));
}

} // namespace qm
