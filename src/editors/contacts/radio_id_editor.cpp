/*
 * Defines the radio ID dialog's two boxes from one table and moves one radio ID record between
 * them and the data set. show fills the boxes, and leaving the ID box holds its number in range.
 * Entering an empty name box offers a default name. writeFields stores the ID and name back and
 * keeps a valid colour code. The same table drives the form definition and the byte limits applied
 * in editText.
 */
#include "editors/contacts/radio_id_editor.h"

#include "codeplug/digit_text.h"
#include "codeplug/list_type.h"
#include "editors/contacts/id_text.h"
#include "program/program_context.h"

#include <algorithm>

namespace qm {
namespace {

// The ID box takes up to 8 digits and the name box up to 26 bytes of any characters.
const RadioIdBoxDesign Boxes[] = {
    {RadioIdBox, RadioIdLabel, langKey(20110), 8, BoxChars::Digits, u"Text1_0"},
    {RadioNameBox, RadioNameLabel, langKey(20111), 26, BoxChars::Any, u"Text1_1"},
};

} // namespace

std::span<const RadioIdBoxDesign> radioIdBoxes() { return Boxes; }

RadioIdEditor::RadioIdEditor(ProgramContext& ctx) : RecordModel(RadioIdControlEnd), ctx_(ctx), texts_(ctx)
{
    for (const RadioIdBoxDesign& box : Boxes) {
        form_.define(box.control, ControlKind::Box, {box.chars, box.maxBytes, box.control == RadioIdBox});
        form_.define(box.label, ControlKind::Label);
    }
}

void RadioIdEditor::show(const DataSet& data, const RecordPosition& position)
{
    names_.show(data, LtRadioIds, position.recordIndex);
    for (const RadioIdBoxDesign& box : Boxes)
        form_.setText(box.label, texts_.text(box.labelText));
    const PersonData& person = data.RadioIDs.at(static_cast<std::size_t>(position.recordIndex));
    // A record out of use (Valid 0 or less) shows two empty boxes.
    const bool used = person.Valid > 0;
    form_.setText(RadioIdBox, used ? numToText(person.Code) : std::u16string{});
    form_.setText(RadioNameBox, used ? person.Name.text() : std::u16string{});
}

void RadioIdEditor::boxEntered(int control)
{
    // Only a name box that is empty once its trailing padding is trimmed gets the default name, so
    // a typed name is never replaced.
    if (control == RadioNameBox && rtrimNullStr(form_[RadioNameBox].text).empty())
        form_.setText(RadioNameBox, names_.defaultName(ctx_.ansiCodePage));
}

void RadioIdEditor::boxLeft(int control)
{
    if (control != RadioIdBox)
        return;
    // Text that gives no number empties the box; a number is held to 1 .. MaxRadioId, so 0 becomes
    // 1 and any larger number becomes MaxRadioId.
    const std::optional<std::int64_t> id = digitsNumber(form_[RadioIdBox].text);
    form_.setText(RadioIdBox, id ? numToText(static_cast<std::int32_t>(std::clamp<std::int64_t>(*id, 1, MaxRadioId)))
                                 : std::u16string{});
}

void RadioIdEditor::editText(int control, std::u16string_view text)
{
    form_.setText(control, text);
    // Only boxes in the table get a byte limit, counted in the ANSI code page's bytes.
    for (const RadioIdBoxDesign& box : Boxes)
        if (box.control == control)
            form_.limitBytes(control, box.maxBytes, ctx_.ansiCodePage);
}

std::u16string RadioIdEditor::keyField() const { return form_[RadioIdBox].text; }

void RadioIdEditor::writeFields(DataSet& data, int recordIndex)
{
    // The colour code stays as a record in use holds it (0 .. 15); a new
    // record gets 0.
    PersonData& person = data.RadioIDs.at(static_cast<std::size_t>(recordIndex));
    if (person.Valid <= 0 || person.CC < 0 || person.CC > 15)
        person.CC = 0;
    // An ID box holding no number stores 0.
    person.Code = static_cast<std::int32_t>(digitsNumber(form_[RadioIdBox].text).value_or(0));
    // The name is stored without its trailing padding.
    person.Name.assignWithNul(rtrimNullStr(form_[RadioNameBox].text));
}

} // namespace qm
