#include "codeplug/data_set.h"

#include "platform/zeroed_pages.h"

#include <memory>

namespace qm {

void* DataSet::operator new(std::size_t size)
{
    // A set is tens of megabytes: mapped afresh in huge pages, its zero pages
    // come without being written and with few faults when first touched.
    return mapZeroed(size);
}

void DataSet::operator delete(void* p, std::size_t size) { unmapZeroed(p, size); }

std::unique_ptr<DataSet> makeDataSet()
{
    // The set's pages start with every byte zero, which is what value
    // initialisation would write; only the byte vector needs constructing.
    auto* d = static_cast<DataSet*>(DataSet::operator new(sizeof(DataSet)));
    new (&d->LegacyBlobBytes) std::vector<std::uint8_t>();
    return std::unique_ptr<DataSet>(d);
}

} // namespace qm
