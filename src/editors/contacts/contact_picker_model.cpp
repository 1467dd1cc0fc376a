#include "editors/contacts/contact_picker_model.h"

#include "codeplug/data_set.h"
#include "codeplug/lookups.h"
#include "common/lang_texts.h"
#include "platform/number_text.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace qm {
namespace {

constexpr LangKey NoContactText = langKey(30350);

std::u16string_view nameOf(const ContactData& contact) { return rtrimNullView(contact.Name.raw()); }

// A name as four numbers that order as the name does: its units four to a
// number, the first unit in the highest bits, padded with zero units. A
// name read from its field ends at its first NUL, so no name holds a zero
// unit and padding orders a shorter name before a longer one it begins.
struct SortKey {
    static constexpr std::size_t UnitsPerWord = 4;
    static constexpr std::size_t Words = decltype(ContactData::Name)::size / UnitsPerWord;
    static_assert(decltype(ContactData::Name)::size % UnitsPerWord == 0);

    SortKey(std::u16string_view name, const ContactData& of) : contact(&of)
    {
        for (std::size_t i = 0; i < name.size(); ++i)
            words[i / UnitsPerWord] |= std::uint64_t{name[i]} << (16 * (UnitsPerWord - 1 - i % UnitsPerWord));
    }

    // By name, then by record.
    bool operator<(const SortKey& other) const
    {
        for (std::size_t w = 0; w < Words; ++w) {
            if (words[w] != other.words[w])
                return words[w] < other.words[w];
        }
        return contact < other.contact;
    }

    std::array<std::uint64_t, Words> words{};
    const ContactData* contact;
};

} // namespace

ContactPickerModel::ContactPickerModel(const DataSet& data, const LangTexts& texts, const ContactPickRequest& request)
    : ContactPickerModel(data.Contacts, texts, request)
{
}

ContactPickerModel::ContactPickerModel(std::span<const ContactData> contacts, const LangTexts& texts,
                                       const ContactPickRequest& request)
{
    if (request.offerNone)
        noContact_ = ContactChoice{texts.text(NoContactText), -1, {}};
    for (int type = 0; type < static_cast<int>(callTypeTexts_.size()); ++type)
        callTypeTexts_[static_cast<std::size_t>(type)] = getCallTypeText(texts, type);

    // Sorted by name, then by record: equal names keep record order.
    std::vector<SortKey> keys;
    keys.reserve(contacts.size());
    for (const ContactData& contact : contacts) {
        const std::u16string_view name = nameOf(contact);
        if (contact.Valid > 0 && !name.empty())
            keys.emplace_back(name, contact);
    }
    std::sort(keys.begin(), keys.end());
    contacts_.reserve(keys.size());
    for (const SortKey& key : keys)
        contacts_.push_back(key.contact);

    shown_ = findEntry(request.current);
    current_ = shown_.value_or(-1);
}

std::optional<int> ContactPickerModel::findEntry(const ContactChoice& choice) const
{
    // Equal names stand together: the last of them equal in ID and call type.
    const auto byName = [](std::u16string_view name, const ContactData* c) { return name < nameOf(*c); };
    const auto named = std::upper_bound(contacts_.begin(), contacts_.end(), std::u16string_view(choice.name), byName);
    for (auto it = std::make_reverse_iterator(named); it != contacts_.rend() && nameOf(**it) == choice.name; ++it) {
        if ((*it)->Code == choice.id && callTypeText(**it) == choice.callTypeText)
            return firstContact() + static_cast<int>(contacts_.rend() - it) - 1;
    }
    if (noContact_ == choice)
        return 0;
    return std::nullopt;
}

const ContactData* ContactPickerModel::contactOf(int k) const
{
    return k < firstContact() ? nullptr : contacts_.at(static_cast<std::size_t>(k - firstContact()));
}

const std::u16string& ContactPickerModel::callTypeText(const ContactData& contact) const
{
    const auto type = static_cast<std::size_t>(contact.Call_Type);
    return callTypeTexts_[std::min(type, callTypeTexts_.size() - 1)];
}

ContactChoice ContactPickerModel::entry(int k) const
{
    const ContactData* contact = contactOf(k);
    if (!contact)
        return *noContact_;
    return {std::u16string(nameOf(*contact)), contact->Code, callTypeText(*contact)};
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
    const ContactChoice shown = entry(*k);
    if (*k != current_)
        return shown.name;
    return shown.name + u'(' + decimalText(shown.id) + u")(" + shown.callTypeText + u')';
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
