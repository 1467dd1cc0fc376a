/*
 * Holds the caption, status text and bar value of a transfer's progress window, looking up texts
 * by language key and calling `changed` whenever the bar is set.
 */
#include "radio/link/transfer_progress.h"

#include "platform/number_text.h"
#include "program/language.h"

namespace qm {

namespace {
// The status key used at construction and whenever a phase reports that it is no longer busy.
constexpr LangKey BusyStatus = langKey(99104);
}

TransferProgress::TransferProgress(const ProgramContext& ctx, TransferMode mode, std::u16string otherCaption)
    : ctx_(ctx), caption_(std::move(otherCaption)), status_(getLangText(ctx, BusyStatus))
{
    // Read and Write replace the caption; any other mode keeps otherCaption.
    if (mode == TransferMode::Read)
        caption_ = getLangText(ctx, langKey(99100));
    else if (mode == TransferMode::Write)
        caption_ = getLangText(ctx, langKey(99101));
}

void TransferProgress::setProgressValue(int value)
{
    value_ = value;
    if (changed)
        changed();
}

void TransferProgress::showStatus(bool busy, LangKey phase)
{
    status_ = getLangText(ctx_, busy ? phase : BusyStatus);
    // Each status change also puts the bar back at 0 and so fires `changed`.
    setProgressValue(0);
}

void TransferProgress::readDataToWrite(bool busy) { showStatus(busy, langKey(99020)); }
void TransferProgress::orderDataToWrite(bool busy) { showStatus(busy, langKey(99021)); }

std::u16string TransferProgress::percentText() const { return decimalText(value_) + u"%"; }

} // namespace qm
