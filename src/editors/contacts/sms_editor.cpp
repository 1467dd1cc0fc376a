/*
 * Moves one prepared message between the dialog's text box and the data set. show fills the box,
 * and editText keeps it within SmsTextBytes in the code page. keyField gives the text that decides
 * whether the record stays in use. writeFields stores the text with number, state and kind zeroed.
 */
#include "editors/contacts/sms_editor.h"

#include "codeplug/text_cleanup.h"
#include "program/program_context.h"

namespace qm {

SmsEditor::SmsEditor(ProgramContext& ctx) : RecordModel(SmsControlEnd), ctx_(ctx), texts_(ctx)
{
    form_.define(SmsTextBox, ControlKind::Box, {BoxChars::Any, SmsTextBytes, false});
    form_.define(SmsTextLabel, ControlKind::Label);
}

void SmsEditor::show(const DataSet& data, const RecordPosition& position)
{
    form_.setText(SmsTextLabel, texts_.text(langKey(20911)));
    const PreSMSData& sms = data.preparedSms().at(static_cast<std::size_t>(position.recordIndex));
    form_.setText(SmsTextBox, sms.Valid > 0 ? sms.Context.text() : std::u16string{});
}

void SmsEditor::editText(int control, std::u16string_view text)
{
    form_.setText(control, text);
    form_.limitBytes(control, SmsTextBytes, ctx_.ansiCodePage);
}

std::u16string SmsEditor::keyField() const
{
    std::u16string words;
    const std::u16string& text = form_[SmsTextBox].text;
    // Each CR LF pair is skipped whole by stepping k past the LF, so "a\r\nb" gives "ab"; a lone
    // CR or LF is kept.
    for (std::size_t k = 0; k < text.size(); ++k) {
        if (text.compare(k, 2, u"\r\n") == 0)
            ++k;
        else
            words.push_back(text[k]);
    }
    return trimNullStr(words);
}

void SmsEditor::writeFields(DataSet& data, int recordIndex)
{
    PreSMSData& sms = data.preparedSms().at(static_cast<std::size_t>(recordIndex));
    sms.SmsNumber = 0;
    sms.SmsAttr2 = 0;  // the state
    sms.SmsKind = 0;
    sms.Context.assignWithNul(rtrimNullStr(form_[SmsTextBox].text));
}

} // namespace qm
