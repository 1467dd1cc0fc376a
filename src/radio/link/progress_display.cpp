/*
 * Keeps what a transfer's progress window shows: a caption picked by the transfer mode, a status
 * line and a percentage, and calls the changed hook on every value set so the window can redraw.
 */
#include "radio/link/progress_display.h"

#include "platform/number_text.h"
#include "program/language.h"

namespace qm {

namespace {
constexpr LangKey BusyStatus = langKey(99104);
}

ProgressDisplay::ProgressDisplay(const ProgramContext& ctx, TransferMode mode, std::u16string otherCaption)
    : ctx_(ctx), caption_(std::move(otherCaption)), status_(getLangText(ctx, BusyStatus))
{
    // Read and write get their own captions; any other mode keeps otherCaption.
    if (mode == TransferMode::Read)
        caption_ = getLangText(ctx, langKey(99100));
    else if (mode == TransferMode::Write)
        caption_ = getLangText(ctx, langKey(99101));
}

void ProgressDisplay::setProgressValue(int value)
{
    value_ = value;
    if (changed)
        changed();
}

void ProgressDisplay::showStatus(bool busy, LangKey idle)
{
    status_ = getLangText(ctx_, busy ? BusyStatus : idle);
    // Each status switch restarts the value at 0, which also calls changed.
    setProgressValue(0);
}

void ProgressDisplay::readDataToWrite(bool busy) { showStatus(busy, langKey(99020)); }
void ProgressDisplay::orderDataToWrite(bool busy) { showStatus(busy, langKey(99021)); }

std::u16string ProgressDisplay::percentText() const { return decimalText(value_) + u"%"; }

} // namespace qm
