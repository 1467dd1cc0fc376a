#pragma once
// The picture window (Frm_Pic) as plain logic: one of the radio's three
// pictures, chosen by the program's picture slot, opened from a picture or
// a ".bin" file, saved as ".bin", written to the radio and read back. The
// Qt window (ui/frm_pic.h) binds its controls to it; tests drive it with a
// scripted user interface and a link of their own.
//
// Every command that fails or is cancelled leaves the program's picture as
// it was. While a transfer runs the commands are refused; the window's
// owner ends the transfer (cancelTransfer) before the window goes.

#include "common/user_interface.h"
#include "pictures/picture_conversion.h"
#include "pictures/picture_transfer.h"
#include "program/program_context.h"
#include "radio/link/picture_blocks.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace qm {

class PictureWindow {
public:
    // Reads a picture file at its own size and scales it into the picture
    // given; false, with it unchanged, when the file is no picture.
    using ConvertFile = std::function<bool(const std::filesystem::path&, Picture&)>;

    PictureWindow(ProgramContext& ctx, PictureState& state, UserInterface& ui, PictureLink& link, ConvertFile convertFile);
    ~PictureWindow();
    PictureWindow(const PictureWindow&) = delete;
    PictureWindow& operator=(const PictureWindow&) = delete;

    // Texts of the slot: the caption and the five buttons in their order
    // (open picture, open bin, save bin, read, write).
    std::u16string caption() const;
    std::u16string buttonText(int button) const;
    static constexpr int ButtonCount = 5;

    // The preview of the program's picture, once there is one.
    const PicPreview* preview() const;

    int progressValue() const { return progress_; }
    bool progressVisible() const { return progressVisible_; }
    // A transfer is running: the commands wait for its end.
    bool busy() const { return transfer_ != nullptr; }

    void openPicture();
    void openBin();
    void saveBin();
    void read();
    void write();

    // Ends a running transfer as failed; its message follows.
    void cancelTransfer();

    // The preview, the progress bar or busy changed.
    std::function<void()> changed;

private:
    // The slot-dependent text: the boot image's key, + 10 for the standby pictures.
    std::u16string slotText(int bootImageKey) const;
    std::u16string text(int key) const;
    void startTransfer(TransferMode mode, int questionKey);
    void transferEnded();
    void notify();

    ProgramContext& ctx_;
    UserInterface& ui_;
    PictureLink& link_;
    ConvertFile convertFile_;
    PictureState& state_;
    int progress_ = 0;
    bool progressVisible_ = true;
    std::unique_ptr<PictureTransfer> transfer_;
    // The transfer that ended, kept until the link is done with it.
    std::unique_ptr<PictureTransfer> finished_;
};

} // namespace qm
