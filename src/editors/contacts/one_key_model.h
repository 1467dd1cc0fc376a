#pragma once
// The one-touch keys form's model: a working copy of the one-touch block
// (quick calls, state texts, hot keys) shown on three grids, one row per
// entry, and edited one cell at a time. Each grid row is painted from the
// working copy into cell texts and cell states (enabled or not); a cell
// that is enabled may open an editor (a list, a text box or the contact
// button), whose value the commit stores into the working copy before the
// row is painted again. store() hands the working copy to the code plug
// (OK); dropping the model stores nothing (Cancel).
//
// Pages and their columns (column 0 holds the row labels):
//   quick calls  1 system (Kind), 2 encode number (Call_ID)
//   state texts  1 the text
//   hot keys     1 Kind, 2 MenuType, 3 CallAttr, 4 target (CallList),
//                5 CallKind, 6 content (Content_ID)
//
// Painting a hot key whose target is a contact makes its call kind follow
// the contact's call type, or none when the contact is gone; stored values
// outside their lists show the none text or the list's first item and
// index nothing.

#include "codeplug/one_key.h"
#include "program/contact_picker.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

struct DataSet;
class LangTexts;

enum OneKeyPage : int { QuickCallPage, StateTextPage, HotKeyPage, OneKeyPageCount };

inline constexpr int HotKeyColumns = 7;
inline constexpr int QuickCallCount = 4;
inline constexpr int StateTextCount = 32;
inline constexpr int HotKeyCount = 18;
inline constexpr int StateTextBytes = 32;

// Which columns of a hot key's row can be edited (column 0 never is),
// from its key kind, target list and call kind.
using HotKeyCellStates = std::array<bool, HotKeyColumns>;
HotKeyCellStates hotKeyCellStates(const OneKeyEntry& key);

enum class OneKeyEditorKind { None, List, Text, ContactButton };

// The editor laid over a cell.
struct OneKeyEditor {
    OneKeyEditorKind kind = OneKeyEditorKind::None;
    std::vector<std::u16string> items;  // a list's rows
    int chosen = -1;                    // the row chosen
    std::u16string text;                // the text box's text; the contact button's caption
    int maxLength = 0;                  // the text box's length
};

class OneKeyModel {
public:
    OneKeyModel(const DataSet& data, const LangTexts& texts, int codePage);

    // The grids: data rows and columns, column 0 included.
    static int rowCount(int page);
    static int columnCount(int page);
    std::u16string header(int page, int column) const;
    std::u16string rowLabel(int page, int row) const;  // rows 1-based
    const std::u16string& cellText(int page, int row, int column) const;
    bool cellEnabled(int page, int row, int column) const;

    // Opens the editor of the cell; kind None when the cell opens nothing.
    // An editor still open is dropped.
    const OneKeyEditor& open(int page, int row, int column);
    const OneKeyEditor& editor() const { return editor_; }
    // The page and row of the editor open; -1 without one.
    int editorPage() const { return editor_.kind == OneKeyEditorKind::None ? -1 : page_; }
    int editorRow() const { return row_; }
    void chooseItem(int index);
    // Each edit of the text box; the text is cut to the field's bytes.
    void editText(std::u16string_view text);
    // The contact button: the picker shows the key's contact and offers the
    // no-contact entry first; a choice becomes the button's contact.
    void pickContact(const ContactPicker& picker);
    // Stores the open editor's value and paints its row again; nothing
    // without an editor open. The editor is closed.
    void commit();
    // Closes the editor without storing.
    void close() { editor_ = {}; }

    const OneKeyData& workingCopy() const { return copy_; }
    // OK: the working copy into the code plug.
    void store(DataSet& data) const;

    // The contact a hot key refers to, as its row or the picker left it.
    std::int32_t keyRadioId(int key) const { return keyIds_.at(static_cast<std::size_t>(key)); }
    const std::u16string& keyCallTypeText(int key) const { return keyCallTypes_.at(static_cast<std::size_t>(key)); }

    // The list of a hot key's content: the none text, then the numbers of
    // the prepared messages (call kind 4) or state texts (6) in use.
    std::vector<std::u16string> contentItems(int callKind) const;
    // The none text, then "QuickCall n" for each quick call in use.
    std::vector<std::u16string> quickCallItems() const;

private:
    struct Row {
        std::array<std::u16string, HotKeyColumns> texts;
        HotKeyCellStates enabled{};
    };

    void paint(int page, int row);
    void paintHotKey(int row);
    OneKeyEditor openQuickCall(int row, int column) const;
    OneKeyEditor openHotKey(int row, int column);
    void storeQuickCall(int row, int column);
    void storeStateText(int row);
    void storeHotKey(int row, int column);
    // The in-use contact a hot key's CallList names; -1 for none.
    int contactOf(std::int32_t callList) const;
    bool quickCallInUse(std::int32_t number) const;

    const DataSet& data_;
    const LangTexts& texts_;
    int codePage_;
    OneKeyData copy_;
    std::array<std::vector<Row>, OneKeyPageCount> rows_;
    std::array<std::int32_t, HotKeyCount> keyIds_{};
    std::array<std::u16string, HotKeyCount> keyCallTypes_;
    // The fixed lists: quick call systems, key kinds, menus, target lists,
    // call kinds.
    std::vector<std::u16string> systems_, keyKinds_, menus_, targetLists_, callKinds_;
    OneKeyEditor editor_;
    int page_ = 0;
    int row_ = 0;
    int column_ = 0;
    std::vector<int> filteredCallKinds_;  // the call kind of each row of the filtered list
};

} // namespace qm
