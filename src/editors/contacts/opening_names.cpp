/*
 * Builds the list's name index lazily, on the first default-name request; at each show it first
 * brings the index in step with the record shown before, the only one a store can have changed.
 */
#include "editors/contacts/opening_names.h"

#include "codeplug/list_names.h"
#include "codeplug/list_records.h"

namespace qm {

void OpeningNames::show(const DataSet& data, int listType, int index)
{
    // Another data set or list type makes the index stale, so it is dropped and rebuilt on the
    // next defaultName.
    if (data_ != &data || listType_ != listType) {
        names_.reset();
    } else if (names_ && index_ >= 0) {
        if (isListRecordInUse(data, listType, index_))
            withListNames(data, listType, [&](const auto& records, auto field) {
                names_->assign(index_, (records[static_cast<std::size_t>(index_)].*field).text());
            });
        else
            names_->release(index_);
    }
    data_ = &data;
    listType_ = listType;
    index_ = index;
}

std::u16string OpeningNames::defaultName(int codePage)
{
    // show must have run first, because the index is built from data_, which is null before it.
    if (!names_)
        names_ = std::make_unique<NameIndex>(*data_, listType_);
    return names_->defaultName(index_, codePage);
}

} // namespace qm
