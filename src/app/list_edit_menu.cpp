/*
 * Works out the list-edit menu entries for a row. It starts from defaults: copy, cut and delete
 * on; paste when the clipboard holds this list type; insert and moves for channels only. Each list
 * type's case then narrows them by the row's position and by whether the row's record is in use.
 */
#include "app/list_edit_menu.h"

#include "codeplug/list_records.h"
#include "codeplug/row_operations.h"

namespace qm {

ListEditFlags listEditMenuFlags(const DataSet& data, const ListClipboard& clipboard, int listType, int row,
                                int rxContactPage)
{
    if (listType < 0 || listType >= ListTypeCount)
        return {};
    // For the received contacts the record index depends on the page shown as well as the row.
    const int rec = recordIndexOfRow(listType, row, rxContactPage);
    const bool used = isListRecordInUse(data, listType, rec);
    ListEditFlags f{.copy = true, .cut = true, .paste = clipboard.holds(listType), .remove = true,
                    .insert = listType == LtChannels, .up = listType == LtChannels, .down = listType == LtChannels};
    auto noClipboard = [&f] { f.copy = f.paste = f.cut = false; };
    // Can only turn cut and delete off, for a record not in use; it never turns them on.
    auto cutAndDeleteWhenUsed = [&] {
        if (!used)
            f.cut = f.remove = false;
    };
    switch (listType) {
    case LtChannels:
        // Insert is off from the last channel row on; paste, cut and delete are off only on the
        // VFO rows past it.
        if (row >= ChannelRows)
            f.insert = false;
        if (row > ChannelRows)
            f.paste = f.cut = f.remove = false;
        cutAndDeleteWhenUsed();
        break;
    case LtRadioIds:
    case LtAddressBook:
    case LtSms1:
    case LtSms3:
    case LtRoamZones:
    case LtRxContacts:
        noClipboard();
        // These lists have no clipboard entries, and delete follows the in-use state alone.
        f.remove = used;
        break;
    case LtZones:
    case LtScanLists:
    case LtSms4:
    case LtGroupLists: cutAndDeleteWhenUsed(); break;
    case LtContacts:
        // The only contact of type 1 can be neither cut nor deleted.
        if (isOnlyType1Contact(data, rec))
            f.cut = f.remove = false;
        cutAndDeleteWhenUsed();
        break;
    case LtSms2:
        f.copy = f.paste = false;
        cutAndDeleteWhenUsed();
        break;
    case LtFmChannels:
        cutAndDeleteWhenUsed();
        // FM rows past FmVfo lose paste, cut and delete even when in use.
        if (row > FmVfo)
            f.paste = f.cut = f.remove = false;
        break;
    case LtPositionZones:
    case LtArc4Keys:
    case LtNone:
    case LtAesKeys:
    case LtAutoRepOffsets:
        // Nothing to cut or delete in these lists.
        noClipboard();
        f.remove = false;
        break;
    // These keep the starting flags unchanged.
    default: break;  // roaming channels, code pairs
    }
    return f;
}

} // namespace qm
