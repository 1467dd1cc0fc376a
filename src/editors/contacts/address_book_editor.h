#pragma once
// The address book dialog's model: one analog address book entry (list
// type 4), its number and its name. The number is a digit string, so
// leading zeros belong to it ("007" and "7" are two numbers); a number box
// left holding anything but digits is emptied. There is no default name:
// an empty name is stored empty.

#include "program/program_lang_texts.h"
#include "program/record_dialog.h"

#include <span>

namespace qm {

struct ProgramContext;

enum AddressBookControl : int {
    AddressNumberBox = FirstOwnControl,
    AddressNameBox,
    AddressNumberLabel,
    AddressNameLabel,
    AddressBookControlEnd,
};

// A box of the dialog, top to bottom: its label, the label's text, its
// length in characters and the characters it takes.
struct AddressBookBoxDesign {
    int control;
    int label;
    LangKey labelText;
    int maxLength;
    BoxChars chars;
    std::u16string_view widgetName;
};
std::span<const AddressBookBoxDesign> addressBookBoxes();

class AddressBookEditor final : public RecordModel {
public:
    explicit AddressBookEditor(ProgramContext& ctx);

    std::u16string keyField() const override;
    int nameBox() const override { return AddressNameBox; }
    int numberBox() const override { return AddressNumberBox; }
    void writeFields(DataSet& data, int recordIndex) override;

protected:
    void show(const DataSet& data, const RecordPosition& position) override;
    void boxLeft(int control) override;

private:
    ProgramLangTexts texts_;
};

} // namespace qm
