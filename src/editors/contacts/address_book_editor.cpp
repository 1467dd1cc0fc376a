/*
 * Builds the address book dialog's two boxes from the Boxes table, fills them from the chosen
 * AddressBook record and writes them back. The constructor defines each box with its label. show
 * sets the label texts, then the box texts, leaving both boxes empty when the record's Valid is
 * not above zero. boxLeft empties a number box that holds anything but digits, and writeFields
 * stores the trimmed number, its length and the trimmed name.
 */
#include "editors/contacts/address_book_editor.h"

#include "codeplug/text_cleanup.h"

#include <algorithm>

namespace qm {
namespace {

const AddressBookBoxDesign Boxes[] = {
    {AddressNumberBox, AddressNumberLabel, langKey(20410), 14, BoxChars::Digits, u"Text1_0"},
    {AddressNameBox, AddressNameLabel, langKey(20411), 15, BoxChars::Any, u"Text1_1"},
};

// An empty text counts as all digits, since all_of over an empty range is true, so leaving an
// empty number box keeps it empty.
bool allDigits(std::u16string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; });
}

} // namespace

std::span<const AddressBookBoxDesign> addressBookBoxes() { return Boxes; }

AddressBookEditor::AddressBookEditor(ProgramContext& ctx) : RecordModel(AddressBookControlEnd), texts_(ctx)
{
    for (const AddressBookBoxDesign& box : Boxes) {
        // The third option is true only for the number box.
        form_.define(box.control, ControlKind::Box, {box.chars, box.maxLength, box.control == AddressNumberBox});
        form_.define(box.label, ControlKind::Label);
    }
}

void AddressBookEditor::show(const DataSet& data, const RecordPosition& position)
{
    for (const AddressBookBoxDesign& box : Boxes)
        form_.setText(box.label, texts_.text(box.labelText));
    const CBData& entry = data.AddressBook.at(static_cast<std::size_t>(position.recordIndex));
    const bool used = entry.Valid > 0;
    // CallID is read with the length that writeFields stored in Num.
    form_.setText(AddressNumberBox, used ? getLeftText(entry.CallID.raw(), entry.Num) : std::u16string{});
    form_.setText(AddressNameBox, used ? entry.CBName.text() : std::u16string{});
}

void AddressBookEditor::boxLeft(int control)
{
    // A number keeps its leading zeros; anything else empties the box.
    if (control == AddressNumberBox && !allDigits(form_[AddressNumberBox].text))
        form_.setText(AddressNumberBox, u"");
}

std::u16string AddressBookEditor::keyField() const { return form_[AddressNumberBox].text; }

void AddressBookEditor::writeFields(DataSet& data, int recordIndex)
{
    CBData& entry = data.AddressBook.at(static_cast<std::size_t>(recordIndex));
    const std::u16string number = rtrimNullStr(form_[AddressNumberBox].text);
    // Num is the trimmed number's length in UTF-16 units, so "007" stores 3 and keeps its zeros.
    entry.Num = static_cast<std::int16_t>(number.size());
    entry.CallID.assignWithNul(number);
    entry.CBName.assignWithNul(rtrimNullStr(form_[AddressNameBox].text));
}

} // namespace qm
