#pragma once
// The controls of the digital contact dialog as data: each text box with
// the field it shows, its byte limit, its label and, for the five optional
// fields, the contact column switch that shows it; the two lists with their
// labels. The model (contact_editor.h) walks these tables to show and store;
// the window (ui/contact_dialog.h) walks them to build the widgets, in the
// order of the dialog from top to bottom, which is also the Tab order.

#include "codeplug/contact.h"
#include "common/language_keys.h"
#include "program/record_form.h"

#include <span>
#include <string>

namespace qm {

enum ContactControl : int {
    ContactIdBox = FirstOwnControl,
    ContactNameBox,
    ContactCityBox,
    ContactCallSignBox,
    ContactStateBox,
    ContactCountryBox,
    ContactRemarksBox,
    ContactRingChoice,
    ContactCallTypeChoice,
    ContactIdLabel,
    ContactNameLabel,
    ContactCityLabel,
    ContactCallSignLabel,
    ContactStateLabel,
    ContactCountryLabel,
    ContactRemarksLabel,
    ContactRingLabel,
    ContactCallTypeLabel,
    ContactControlEnd,
};

struct ContactBox {
    int control;
    int label;
    LangKey labelText;
    int maxBytes;
    int column;  // the contact column switch that shows it (digital contacts); -1 always shown
    std::u16string (*read)(const ContactData&);
    void (*write)(ContactData&, std::u16string_view);  // the name boxes' texts; not the ID
    std::u16string_view widgetName;
};

struct ContactChoiceDesign {
    int control;
    int label;
    LangKey labelText;
    std::u16string_view widgetName;
};

// The text boxes, the ID first.
std::span<const ContactBox> contactBoxes();
// The ring list, then the call type list.
std::span<const ContactChoiceDesign> contactChoices();
// Top to bottom, the Tab order.
std::span<const int> contactFocusOrder();

} // namespace qm
