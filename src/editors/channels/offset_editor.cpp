/*
 * Turns a repeater offset text into a stored value and an optional message, and moves values
 * between the offset box and the record's AutoRepFreqs entry. show writes the stored value with
 * five decimals. writeFields runs checkOffset, shows any message and stores the value in every
 * case.
 */
#include "editors/channels/offset_editor.h"

#include "codeplug/fixed_text.h"
#include "common/lang_texts.h"
#include "common/user_interface.h"
#include "platform/number_text.h"

#include <cmath>

namespace qm {
namespace {

constexpr double Unset = 0.00001;   // below: no offset, silently
constexpr double Lowest = 0.001;    // MHz
constexpr double Highest = 90.0;    // MHz

} // namespace

CheckedOffset checkOffset(std::u16string_view text)
{
    const std::optional<double> number = parseNumber(rtrimNullStr(text));
    if (!number)
        return {};
    // The sign is dropped, so "-12.5" stores 12.5. Text that is no number stores 0 with no
    // message.
    const double v = std::fabs(*number);
    if (v < Unset)
        return {};
    if (v < Lowest)
        return {0, langKey(99023)};
    // For example, "95" stores 90 and shows a message.
    if (v > Highest)
        return {Highest, langKey(99024)};
    return {v, std::nullopt};
}

OffsetEditor::OffsetEditor(ProgramContext&, const LangTexts& texts, UserInterface& ui)
    : RecordModel(OffsetControlCount), texts_(texts), ui_(ui)
{
    form_.define(OffsetLabel, ControlKind::Label);
    form_.setText(OffsetLabel, texts.text(langKey(21801)));
    form_.define(OffsetBox, ControlKind::Box, {BoxChars::Number, 8, true});
}

void OffsetEditor::show(const DataSet& data, const RecordPosition& position)
{
    form_.setText(OffsetBox, formatFixed(data.AutoRepFreqs[static_cast<std::size_t>(position.recordIndex)], 5));
}

void OffsetEditor::writeFields(DataSet& data, int recordIndex)
{
    const CheckedOffset checked = checkOffset(form_[OffsetBox].text);
    if (checked.message)
        ui_.message(texts_.text(*checked.message));
    data.AutoRepFreqs[static_cast<std::size_t>(recordIndex)] = checked.value;
}

} // namespace qm
