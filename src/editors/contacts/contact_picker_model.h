#pragma once
// The contact picker's entries: the named digital contacts in use, sorted by
// name in character-code order (equal names keep record order), after the
// no-contact entry when the opener asks for it. Entry k stands in row k / 6,
// column k % 6. The current cell shows its entry as name(ID)(call type);
// every other cell shows the bare name.
//
// The model lists views into the records it is given, not copies: the
// records must outlive it and stay as they are while it is open (the picker
// is modal).

#include "program/contact_picker.h"

#include <array>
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

    int entryCount() const { return firstContact() + static_cast<int>(contacts_.size()); }
    int rowCount() const { return (entryCount() + ColumnCount - 1) / ColumnCount; }
    ContactChoice entry(int k) const;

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
    int firstContact() const { return noContact_ ? 1 : 0; }
    std::optional<int> entryAt(int row, int column) const;
    // The record of entry k, none for the no-contact entry.
    const ContactData* contactOf(int k) const;
    const std::u16string& callTypeText(const ContactData& contact) const;
    // The last entry equal to the choice, none when it is not listed.
    std::optional<int> findEntry(const ContactChoice& choice) const;

    std::optional<ContactChoice> noContact_;
    std::vector<const ContactData*> contacts_;  // in entry order
    std::array<std::u16string, 4> callTypeTexts_;  // per call type; the last for any other
    std::optional<int> shown_;
    int current_ = -1;
};

} // namespace qm
