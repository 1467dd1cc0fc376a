// Which entries of the list grid's pop-up menu are enabled for a row.

#include "app/list_edit_menu.h"

#include "support/edit_code_plug.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace qm {
namespace {

// Checks listEditMenuFlags case by case: each case names a list type and a 1-based row of a fresh
// edit code plug, may change the data or the clipboard first, and lists which menu entries must be
// on. Both sides are turned into text by shown(), so a failure prints the enabled entry names of
// each side next to the case's description.
struct MenuCase {
    std::string what;
    int listType;
    int row;
    ListEditFlags flags;
    // Run on the fresh data and clipboard before the flags are asked for; null leaves both as they
    // are.
    std::function<void(DataSet&, ListClipboard&)> prepare = nullptr;
};

// Joins the names of the set flags in one fixed order, each followed by a space, so two results
// print the same exactly when their seven flags match; an empty string means nothing is enabled.
std::string shown(const ListEditFlags& f)
{
    std::string s;
    for (auto [on, name] : {std::pair{f.copy, "copy"}, {f.cut, "cut"}, {f.paste, "paste"}, {f.remove, "delete"},
                            {f.insert, "insert"}, {f.up, "up"}, {f.down, "down"}})
        if (on)
            s += std::string(name) + " ";
    return s;
}

TEST(ListEditMenu, EntriesEnabledByListRowRecordAndClipboard)
{
    // fill gives a prepare step that marks the clipboard as holding a copy from the given list
    // type.
    auto fill = [](int listType) { return [listType](DataSet&, ListClipboard& c) { c.filled[listType] = true; }; };
    // Among the cases: a copy in the first SMS list can be pasted into the fourth, the last group
    // call contact can be neither cut nor deleted, a VFO row can only be copied and moved, and
    // type 21, past the known lists, enables nothing.
    const MenuCase cases[] = {
        {"channel VFO row", LtChannels, VfoA + 1, {.copy = true, .up = true, .down = true}},
        {"channel 4000 in use", LtChannels, ChannelRows, {.copy = true, .cut = true, .remove = true, .up = true, .down = true}},
        {"channel 4000 with a channel copied", LtChannels, ChannelRows,
         {.copy = true, .cut = true, .paste = true, .remove = true, .up = true, .down = true}, fill(LtChannels)},
        {"channel in use", LtChannels, 1, {.copy = true, .cut = true, .remove = true, .insert = true, .up = true, .down = true}},
        {"channel not in use", LtChannels, 7, {.copy = true, .insert = true, .up = true, .down = true}},
        {"zone not in use", LtZones, 9, {.copy = true}},
        {"zone not in use with a zone copied", LtZones, 9, {.copy = true, .paste = true}, fill(LtZones)},
        {"radio ID in use", LtRadioIds, 1, {.remove = true}},
        {"radio ID not in use", LtRadioIds, 3, {}},
        {"address book entry not in use", LtAddressBook, 1, {}},
        {"the only group call contact", LtContacts, 1, {.copy = true},
         [](DataSet& d, ListClipboard&) { d.Contacts[3].Valid = 0; }},
        {"a group call contact of two", LtContacts, 1, {.copy = true, .cut = true, .remove = true}},
        {"contact not in use", LtContacts, 50, {.copy = true}},
        {"roaming zone in use", LtRoamZones, 1, {.remove = true}},
        {"roaming zone not in use", LtRoamZones, 2, {}},
        {"position zone", LtPositionZones, 1, {}},
        {"ARC4 key", LtArc4Keys, 1, {}},
        {"first SMS list, used row", LtSms1, 1, {.remove = true}},
        {"second SMS list, used row", LtSms2, 1, {.cut = true, .remove = true},
         [](DataSet& d, ListClipboard&) { d.Sms[1][0].Valid = 1; }},
        {"fourth SMS list after a copy in the first", LtSms4, 5, {.copy = true, .paste = true}, fill(LtSms1)},
        {"FM channel in use", LtFmChannels, 1, {.copy = true, .cut = true, .remove = true}},
        {"FM VFO", LtFmChannels, FmVfo + 1, {.copy = true}, fill(LtFmChannels)},
        {"no list", LtNone, 1, {}},
        {"AES key", LtAesKeys, 1, {}},
        {"repeater offset", LtAutoRepOffsets, 1, {}},
        {"received contact of page 3 in use", LtRxContacts, 2, {.remove = true},
         [](DataSet& d, ListClipboard&) { d.RxContacts[2 * RxContactPageRows + 1].Valid = 1; }},
        {"received contact of page 1 with the same row", LtRxContacts, 3, {},
         [](DataSet& d, ListClipboard&) { d.RxContacts[2 * RxContactPageRows + 2].Valid = 1; }},
        {"roaming channel", LtRoamChannels, 9, {.copy = true, .cut = true, .remove = true}},
        {"code pair", LtCodePairs, 1, {.copy = true, .cut = true, .remove = true}},
        {"no list type", 21, 1, {}},
    };
    for (const MenuCase& c : cases) {
        // Each case gets its own code plug and clipboard, so one case's prepare step never reaches
        // the next.
        auto d = test::editCodePlug();
        ListClipboard clipboard;
        if (c.prepare)
            c.prepare(*d, clipboard);
        // Received contacts are paged: a case whose description mentions page 3 is asked with page
        // index 2, every other with 0. A record made valid at 2 * RxContactPageRows + 2 therefore
        // enables nothing when row 3 is asked on page 1.
        const int page = c.what.find("page 3") != std::string::npos ? 2 : 0;
        EXPECT_EQ(shown(listEditMenuFlags(*d, clipboard, c.listType, c.row, page)), shown(c.flags)) << c.what;
    }
}

} // namespace
} // namespace qm
