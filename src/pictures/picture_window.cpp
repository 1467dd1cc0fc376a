/*
 * Backs the picture window with logic that has no widgets: each command first checks busy(), then
 * goes through the user interface's dialogs and messages, and changes the shared PictureState only
 * once its input has been accepted. A read or write asks the user first, then builds a
 * PictureTransfer whose two callbacks feed the progress fields and transferEnded(), and hands it
 * to the link. Every change that the view must show goes through notify(), which calls the changed
 * handler when one is set.
 */
#include "pictures/picture_window.h"

#include "platform/file_io.h"
#include "program/language.h"

#include <array>
#include <span>

namespace qm {
namespace {

// The window's texts.
constexpr int BootImageCaption = 30500;
constexpr int Standby1Caption = 30506;
constexpr int Standby2Caption = 30507;
// Buttons 0 to 4 take keys 30501 to 30505, which lie between the boot-image caption and the
// standby captions.
constexpr int FirstButton = 30501;
constexpr int PictureFilter = 30510;
constexpr int OpenBinFilter = 30511;
constexpr int SaveBinFilter = 30512;
constexpr int ReadQuestion = 30513;
constexpr int WriteQuestion = 30514;
constexpr int NoPicture = 30515;
constexpr int PictureOpened = 30516;
constexpr int BinOpened = 30517;
constexpr int BinSaved = 30518;
constexpr int BadFile = 99113;

// Pictures are found in any letter case; the reader goes by the content.
constexpr std::u16string_view PicturePatterns = u" (*.bmp *.jpg *.jpeg *.png *.BMP *.JPG *.JPEG *.PNG)";
constexpr std::u16string_view BinPatterns = u" (*.bin *.BIN)";

} // namespace

PictureWindow::PictureWindow(ProgramContext& ctx, PictureState& state, UserInterface& ui, PictureLink& link,
                             ConvertFile convertFile)
    : ctx_(ctx), ui_(ui), link_(link), convertFile_(std::move(convertFile)), state_(state)
{
}

PictureWindow::~PictureWindow()
{
    // Clearing the handler first means that any notify() made while the transfer is cancelled
    // reaches no view that is being destroyed.
    changed = nullptr;
    cancelTransfer();
}

std::u16string PictureWindow::text(int key) const { return getLangText(ctx_, LangKey::fromTag(key)); }

std::u16string PictureWindow::slotText(int bootImageKey) const
{
    // For example, ReadQuestion 30513 becomes 30523 for either standby slot, and NoPicture 30515
    // becomes 30525.
    return text(state_.picSlot == PicSlot::BootImage ? bootImageKey : bootImageKey + 10);
}

std::u16string PictureWindow::caption() const
{
    switch (state_.picSlot) {
    case PicSlot::Standby1:
        return text(Standby1Caption);
    case PicSlot::Standby2:
        return text(Standby2Caption);
    case PicSlot::BootImage:
        break;
    }
    // The boot image slot, and any value outside the three cases, both fall through to the
    // boot-image caption.
    return text(BootImageCaption);
}

std::u16string PictureWindow::buttonText(int button) const { return text(FirstButton + button); }

const PicPreview* PictureWindow::preview() const { return state_.picLoaded ? &state_.preview : nullptr; }

void PictureWindow::openPicture()
{
    if (busy())
        return;
    const auto path = ui_.chooseOpenFile({}, text(PictureFilter) + std::u16string(PicturePatterns), {});
    if (!path)
        return;
    auto picture = std::make_unique<Picture>();
    // The picture is committed only after the conversion succeeds, and the converter leaves the
    // picture unchanged on failure, so a bad file never reaches the program's picture.
    if (!convertFile_(*path, *picture)) {
        ui_.message(text(BadFile));
        return;
    }
    commitPicture(state_, *picture);
    notify();
    ui_.message(text(PictureOpened));
}

void PictureWindow::openBin()
{
    if (busy())
        return;
    const auto path = ui_.chooseOpenFile({}, text(OpenBinFilter) + std::u16string(BinPatterns), {});
    if (!path)
        return;
    // Only the picture's share of a file of any size is read.
    const auto bytes = readFileRange(*path, 0, PicDataSize);
    // An empty file comes back as zero bytes and is refused like a file shorter than 40,960 bytes,
    // so the copy below always fills the whole PicData.
    if (!bytes || bytes->size() < PicDataSize) {
        ui_.message(text(BadFile));
        return;
    }
    PicData data;
    std::copy(bytes->begin(), bytes->end(), data.begin());
    commitPicData(state_, data);
    notify();
    ui_.message(text(BinOpened));
}

void PictureWindow::saveBin()
{
    if (busy())
        return;
    const auto path = ui_.chooseSaveFile({}, text(SaveBinFilter) + std::u16string(BinPatterns), {});
    if (!path)
        return;
    const std::array<std::span<const std::uint8_t>, 1> parts = {state_.picData};
    // replaceFile returns an error code, which converts to true only when the write failed.
    if (replaceFile(*path, parts)) {
        ui_.message(text(BadFile));
        return;
    }
    ui_.message(text(BinSaved));
}

void PictureWindow::read()
{
    // No loaded-picture check is needed here, because a read is what fills the picture.
    if (!busy())
        startTransfer(TransferMode::PictureRead, ReadQuestion);
}

void PictureWindow::write()
{
    if (busy())
        return;
    if (!state_.picLoaded) {
        ui_.message(slotText(NoPicture));
        return;
    }
    startTransfer(TransferMode::PictureWrite, WriteQuestion);
}

void PictureWindow::startTransfer(TransferMode mode, int questionKey)
{
    // The bar is reset and redrawn before the question is asked, so a transfer that is then
    // confirmed starts from 0.
    progress_ = 0;
    notify();
    if (ui_.message(slotText(questionKey), Buttons::OkCancel, Icon::Question) != Answer::Ok)
        return;
    transfer_ = std::make_unique<PictureTransfer>(
        state_, mode,
        [this](int percent) {
            progress_ = percent;
            notify();
        },
        [this](bool) { transferEnded(); });
    progressVisible_ = true;
    notify();
    // When the link refuses to start, the transfer is dropped at once, which makes busy() false
    // again.
    if (!link_.startPicture(mode, *transfer_)) {
        transfer_.reset();
        notify();
    }
}

void PictureWindow::transferEnded()
{
    // The link shows the outcome once this returns, the transfer object
    // still in its hands.
    progressVisible_ = false;
    // Moving the transfer out clears busy() while keeping the object alive for the link; a plain
    // reset would destroy it under the link.
    finished_ = std::move(transfer_);
    notify();
}

void PictureWindow::cancelTransfer()
{
    // When no transfer is running there is nothing to cancel and the link is not called.
    if (busy())
        link_.cancel();
}

void PictureWindow::notify()
{
    if (changed)
        changed();
}

} // namespace qm
