#include "codeplug/data_set.h"

#include "platform/shared_pages.h"
#include "platform/zeroed_pages.h"

#include <cstddef>
#include <memory>
#include <new>

namespace qm {
namespace {

// Every member before the set's own pages may be shared with another set.
constexpr std::size_t SharedBytes = offsetof(DataSet, LegacyBlobBytes);
static_assert(SharedBytes % 4096 == 0);
static_assert(offsetof(DataSet, Arc4Keys) + sizeof(DataSet::Arc4Keys) <= SharedBytes);
static_assert(offsetof(DataSet, PositionZones) > SharedBytes);

} // namespace

void* DataSet::operator new(std::size_t size)
{
    // A set is tens of megabytes: mapped afresh in huge pages, its zero pages
    // come without being written and with few faults when first touched.
    void* block = mapZeroed(size);
    try {
        enrollBlock(block, SharedBytes);
    } catch (...) {
        unmapZeroed(block, size);
        throw;
    }
    return block;
}

void DataSet::operator delete(void* p, std::size_t size)
{
    withdrawBlock(p);
    unmapZeroed(p, size);
}

std::unique_ptr<DataSet> makeDataSet()
{
    // The set's pages start with every byte zero, which is what value
    // initialisation would write; only the byte vector needs constructing.
    auto* d = static_cast<DataSet*>(DataSet::operator new(sizeof(DataSet)));
    new (&d->LegacyBlobBytes) std::vector<std::uint8_t>();
    return std::unique_ptr<DataSet>(d);
}

} // namespace qm
