/*
 * Wraps the address book model in a record window, laying out one labelled row per entry of the
 * model's box table, in table order, and runs or accepts that window for the dialog.
 */
#include "editors/contacts/ui/address_book_dialog.h"

#include "common/ui/qt_text.h"
#include "editors/contacts/ui/labelled_rows.h"

#include <vector>

namespace qm {

AddressBookDialog::AddressBookDialog(ProgramContext& ctx, HelpTipRequests& tips, QWidget* parent)
    : model_(ctx), texts_(ctx),
      window_(model_, texts_, tips, QStringLiteral("Frm_X_CB"), u"FrmAnalogAddressBook", parent)
{
    std::vector<LabelledRow> rows;
    for (const AddressBookBoxDesign& box : addressBookBoxes())
        rows.push_back({box.control, box.label, qtext(box.widgetName)});
    setLabelledRows(window_, rows);
}

void AddressBookDialog::exec(RecordEditFrame& frame) { window_.run(frame); }

void AddressBookDialog::close() { window_.accept(); }

} // namespace qm
