/*
 * Edits one FM record through a frequency box and a scan list. Each showing refills the scan list.
 * Leaving the frequency box, or any store move, normalises its text against the run's FM limits
 * and warns when the value is out of range. writeFields then parses that text back into the
 * record.
 */
#include "editors/channels/fm_editor.h"

#include "codeplug/frequency_text.h"
#include "common/lang_texts.h"
#include "common/user_interface.h"
#include "platform/number_text.h"
#include "program/program_context.h"

#include <algorithm>

namespace qm {

FmEditor::FmEditor(ProgramContext& ctx, const LangTexts& texts, UserInterface& ui)
    : RecordModel(FmControlCount), ctx_(ctx), texts_(texts), ui_(ui)
{
    form_.define(FmFrequencyLabel, ControlKind::Label);
    form_.setText(FmFrequencyLabel, texts.text(langKey(21310)));
    form_.define(FmFrequencyBox, ControlKind::Box, {BoxChars::Number, 6, true});
    form_.define(FmScanLabel, ControlKind::Label);
    form_.setText(FmScanLabel, texts.text(langKey(21320)));
    form_.define(FmScanChoice, ControlKind::Choice);
}

void FmEditor::show(const DataSet& data, const RecordPosition& position)
{
    // Records at or above FmVfo get scan row 0 and a disabled scan list. Other records default to
    // row 1 until the stored value replaces it.
    const bool vfo = position.recordIndex >= FmVfo;
    const LangKeyList scanTexts = langKeyList(21350, 2);
    form_.setItems(FmScanChoice, {texts_.text(scanTexts.at(0)), texts_.text(scanTexts.at(1))});
    form_.setIndex(FmScanChoice, vfo ? 0 : 1);
    form_.setEnabled(FmScanChoice, !vfo);
    const FMData& fm = data.FM[static_cast<std::size_t>(position.recordIndex)];
    // A record not in use shows an empty frequency and keeps the default scan row.
    if (fm.Valid < 1) {
        form_.setText(FmFrequencyBox, u"");
        return;
    }
    form_.setText(FmFrequencyBox, formatFixed(fm.RxFre, 2));
    // Stored scan values other than 0 or 1 show row 0.
    form_.setIndex(FmScanChoice, fm.Scan == 0 || fm.Scan == 1 ? fm.Scan : 0);
}

void FmEditor::normalise()
{
    const CheckedText checked = showFmFre(form_[FmFrequencyBox].text, ctx_.run.fmLowLimit, ctx_.run.fmHighLimit);
    if (checked.outOfRange)
        ui_.message(texts_.text(OutOfRangeText), Buttons::Ok, Icon::Warning);
    form_.setText(FmFrequencyBox, checked.text);
}

void FmEditor::boxLeft(int control)
{
    if (control == FmFrequencyBox)
        normalise();
}

void FmEditor::beforeStore(StoreMove) { normalise(); }

void FmEditor::writeFields(DataSet& data, int recordIndex)
{
    FMData& fm = data.FM[static_cast<std::size_t>(recordIndex)];
    // Text that does not parse stores 0.0. A scan list with no selection (index -1) stores 0.
    fm.RxFre = parseNumber(form_[FmFrequencyBox].text).value_or(0.0);
    fm.Scan = static_cast<std::int16_t>(std::max(form_[FmScanChoice].index, 0));
}

} // namespace qm
