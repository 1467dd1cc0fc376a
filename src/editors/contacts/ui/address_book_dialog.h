#pragma once
// "Frm_X_CB", the address book dialog: the address book model
// (address_book_editor.h) in a record window, the number above the name.

#include "editors/contacts/address_book_editor.h"
#include "program/ui/record_window.h"

namespace qm {

class HelpTipRequests;

class AddressBookDialog final : public RecordDialog {
public:
    AddressBookDialog(ProgramContext& ctx, HelpTipRequests& tips, QWidget* parent = nullptr);

    AddressBookEditor& model() override { return model_; }
    void exec(RecordEditFrame& frame) override;
    void close() override;

    RecordWindow& window() { return window_; }

private:
    AddressBookEditor model_;
    ProgramLangTexts texts_;
    RecordWindow window_;
};

} // namespace qm
