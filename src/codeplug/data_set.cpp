#include "codeplug/data_set.h"

#include <cstdlib>
#include <memory>
#include <new>

namespace qm {

void* DataSet::operator new(std::size_t size)
{
    // A block this large is mapped afresh: calloc hands out its zero pages
    // without writing them.
    void* p = std::calloc(1, size);
    if (!p)
        throw std::bad_alloc();
    return p;
}

void DataSet::operator delete(void* p) { std::free(p); }

std::unique_ptr<DataSet> makeDataSet()
{
    // calloc creates the set with every byte zero, which is what value
    // initialisation would write; only the byte vector needs constructing.
    auto* d = static_cast<DataSet*>(DataSet::operator new(sizeof(DataSet)));
    new (&d->LegacyBlobBytes) std::vector<std::uint8_t>();
    return std::unique_ptr<DataSet>(d);
}

} // namespace qm
