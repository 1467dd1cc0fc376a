/*
 * Holds the contact dialog's control tables and hands them out as spans. Each text box entry binds
 * a ContactData field through readText and writeText, both instantiated on a member pointer. The
 * ID box reads through readId and has no writer, which leaves storing the ID to the editor.
 */
#include "editors/contacts/contact_controls.h"

#include "codeplug/digit_text.h"

namespace qm {
namespace {

// Field is a pointer to a text member; one instantiation serves each field, which needs text() and
// assignWithNul.
template <auto Field>
std::u16string readText(const ContactData& c)
{
    return (c.*Field).text();
}

template <auto Field>
void writeText(ContactData& c, std::u16string_view text)
{
    (c.*Field).assignWithNul(text);
}

// The ID box shows Code, a number, as its decimal text.
std::u16string readId(const ContactData& c) { return numToText(c.Code); }

const ContactBox Boxes[] = {
    {ContactIdBox, ContactIdLabel, langKey(20510), 8, -1, readId, nullptr, u"TextBox1_0"},
    {ContactNameBox, ContactNameLabel, langKey(20511), 16, -1, readText<&ContactData::Name>, writeText<&ContactData::Name>,
     u"TextBox1_1"},
    {ContactCityBox, ContactCityLabel, langKey(20512), 15, 0, readText<&ContactData::City>, writeText<&ContactData::City>,
     u"TextBox1_2"},
    {ContactCallSignBox, ContactCallSignLabel, langKey(20513), 8, 1, readText<&ContactData::CallSign>,
     writeText<&ContactData::CallSign>, u"TextBox1_3"},
    {ContactStateBox, ContactStateLabel, langKey(20514), 16, 2, readText<&ContactData::Prov>, writeText<&ContactData::Prov>,
     u"TextBox1_4"},
    {ContactCountryBox, ContactCountryLabel, langKey(20515), 16, 3, readText<&ContactData::Country>,
     writeText<&ContactData::Country>, u"TextBox1_5"},
    {ContactRemarksBox, ContactRemarksLabel, langKey(20516), 16, 4, readText<&ContactData::Remarks>,
     writeText<&ContactData::Remarks>, u"TextBox1_6"},
};

const ContactChoiceDesign Choices[] = {
    {ContactRingChoice, ContactRingLabel, langKey(20520), u"ComboBox1_0"},
    {ContactCallTypeChoice, ContactCallTypeLabel, langKey(20521), u"ComboBox1_1"},
};

// The two lists sit between the boxes here, so the Tab order differs from the Boxes order: name,
// call type, ID, ring, then the five optional boxes.
constexpr int FocusOrder[] = {ContactNameBox,    ContactCallTypeChoice, ContactIdBox,     ContactRingChoice, ContactCityBox,
                              ContactCallSignBox, ContactStateBox,      ContactCountryBox, ContactRemarksBox};

} // namespace

std::span<const ContactBox> contactBoxes() { return Boxes; }
std::span<const ContactChoiceDesign> contactChoices() { return Choices; }
std::span<const int> contactFocusOrder() { return FocusOrder; }

} // namespace qm
