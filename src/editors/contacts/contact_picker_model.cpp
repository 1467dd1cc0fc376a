#include "editors/contacts/contact_picker_model.h"

#include "codeplug/data_set.h"
#include "codeplug/lookups.h"
#include "common/lang_texts.h"
#include "platform/number_text.h"

#include <algorithm>
#include <vector>

namespace qm {
namespace {

constexpr LangKey NoContactText = langKey(30350);

std::u16string displayText(const ContactChoice& entry)
{
    return entry.name + u'(' + decimalText(entry.id) + u")(" + entry.callTypeText + u')';
}

} // namespace

ContactPickerModel::ContactPickerModel(const DataSet& data, const LangTexts& texts, const ContactPickRequest& request)
    : ContactPickerModel(data.Contacts, texts, request)
{
}

ContactPickerModel::ContactPickerModel(std::span<const ContactData> contacts, const LangTexts& texts,
                                       const ContactPickRequest& request)
{
    if (request.offerNone)
        entries_.push_back({texts.text(NoContactText), -1, {}});
    // Sorted as names in place (views into the records), so the sort moves
    // no strings; the entries are then made once, in order.
    struct Named {
        std::u16string_view name;
        const ContactData* contact;
    };
    std::vector<Named> named;
    named.reserve(contacts.size());
    for (const ContactData& contact : contacts) {
        const std::u16string_view name = rtrimNullView(contact.Name.raw());
        if (contact.Valid > 0 && !name.empty())
            named.push_back({name, &contact});
    }
    std::stable_sort(named.begin(), named.end(), [](const Named& a, const Named& b) { return a.name < b.name; });
    entries_.reserve(entries_.size() + named.size());
    for (const Named& n : named)
        entries_.push_back({std::u16string(n.name), n.contact->Code, getCallTypeText(texts, n.contact->Call_Type)});
    for (int k = entryCount() - 1; k >= 0 && !shown_; --k)
        if (entry(k) == request.current)
            shown_ = k;
    current_ = shown_.value_or(-1);
}

std::optional<int> ContactPickerModel::entryAt(int row, int column) const
{
    if (row < 0 || column < 0 || column >= ColumnCount)
        return std::nullopt;
    const int k = row * ColumnCount + column;
    return k < entryCount() ? std::optional<int>(k) : std::nullopt;
}

std::u16string ContactPickerModel::cellText(int row, int column) const
{
    const std::optional<int> k = entryAt(row, column);
    if (!k)
        return {};
    return *k == current_ ? displayText(entry(*k)) : entry(*k).name;
}

void ContactPickerModel::setCurrent(int row, int column) { current_ = entryAt(row, column).value_or(-1); }

std::optional<ContactChoice> ContactPickerModel::choose(int row, int column) const
{
    const std::optional<int> k = entryAt(row, column);
    if (!k)
        return std::nullopt;
    return entry(*k);
}

} // namespace qm
