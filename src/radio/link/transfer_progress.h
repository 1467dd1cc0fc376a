#pragma once
// What the progress window of a radio transfer shows: its caption, a status
// text, the bar and the percentage. The transfers drive it (the programming
// read and write here; the update and picture transfers use it as well);
// the window "FrmProgress" (ui/frm_progress.h) shows it and offers Cancel.

#include "common/language_keys.h"
#include "program/transfer_mode.h"
#include "radio/image/codec_context.h"

#include <functional>
#include <string>

namespace qm {

struct ProgramContext;

// The encode of a write reports its long work here as well.
class TransferProgress : public EncodeProgress {
public:
    // Caption "OTHER"/99100 for a read, 99101 for a write, else the given
    // caption; status 99104; the bar at 0.
    TransferProgress(const ProgramContext& ctx, TransferMode mode, std::u16string otherCaption = {});

    // The bar at value (0 to 100) and the percentage "value%".
    void setProgressValue(int value) override;
    // The status while the contact encoder reads the received contacts to
    // write (busy: 99020) and once it is done (99104); the bar back at 0.
    void readDataToWrite(bool busy) override;
    // The same while it sorts them (99021).
    void orderDataToWrite(bool busy) override;

    const std::u16string& caption() const { return caption_; }
    const std::u16string& status() const { return status_; }
    int value() const { return value_; }
    std::u16string percentText() const;

    // Called after every change.
    std::function<void()> changed;

private:
    void showStatus(bool busy, LangKey phase);

    const ProgramContext& ctx_;
    std::u16string caption_;
    std::u16string status_;
    int value_ = 0;
};

} // namespace qm
