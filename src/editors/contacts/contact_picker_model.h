#pragma once
// The contact picker's entries: the named digital contacts in use, sorted by
// name in character-code order (equal names keep record order), after the
// no-contact entry when the opener asks for it. Entry k stands in row k / 6,
// column k % 6. The current cell shows its entry as name(ID)(call type);
// every other cell shows the bare name.

#include "program/contact_picker.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace qm {

struct ContactData;
struct DataSet;
class LangTexts;

class ContactPickerModel {
public:
    static constexpr int ColumnCount = 6;

    // The digital contacts of the code plug.
    ContactPickerModel(const DataSet& data, const LangTexts& texts, const ContactPickRequest& request);
    // The contacts of any list.
    ContactPickerModel(std::span<const ContactData> contacts, const LangTexts& texts,
                       const ContactPickRequest& request);

    int entryCount() const { return static_cast<int>(entries_.size()); }
    int rowCount() const { return (entryCount() + ColumnCount - 1) / ColumnCount; }
    const ContactChoice& entry(int k) const { return entries_.at(static_cast<std::size_t>(k)); }

    // What the cell shows: empty beyond the last entry.
    std::u16string cellText(int row, int column) const;

    // The cell of the opener's contact (the last entry equal to it in name,
    // ID and call type), none when it is not listed.
    std::optional<int> shownEntry() const { return shown_; }

    // The entry of the current cell, -1 for none (an empty cell).
    int currentEntry() const { return current_; }
    void setCurrent(int row, int column);

    // The entry of the cell, none for an empty cell.
    std::optional<ContactChoice> choose(int row, int column) const;

private:
    std::optional<int> entryAt(int row, int column) const;

    std::vector<ContactChoice> entries_;
    std::optional<int> shown_;
    int current_ = -1;
};

} // namespace qm
