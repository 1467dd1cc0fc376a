#include "editors/contacts/contact_picker_model.h"

#include "codeplug/data_set.h"
#include "codeplug/lookups.h"
#include "common/lang_texts.h"
#include "platform/number_text.h"

#include <algorithm>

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
    const auto sortStart = static_cast<std::ptrdiff_t>(entries_.size());
    for (const ContactData& contact : contacts) {
        if (contact.Valid <= 0)
            continue;
        std::u16string name = contact.Name.text();
        if (!name.empty())
            entries_.push_back({std::move(name), contact.Code, getCallTypeText(texts, contact.Call_Type)});
    }
    std::stable_sort(entries_.begin() + sortStart, entries_.end(),
                     [](const ContactChoice& a, const ContactChoice& b) { return a.name < b.name; });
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
