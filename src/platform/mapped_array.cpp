/*
 * Backs MappedArray with one private anonymous mapping that grows by remapping, keeping its
 * contents, and is unmapped on release.
 */
#include "platform/mapped_array.h"

#include <sys/mman.h>

#include <new>

namespace qm {
namespace {

constexpr std::size_t FirstSize = std::size_t{64} << 10;
constexpr std::size_t Page = 4096;

} // namespace

void MappedBlock::growTo(std::size_t bytes)
{
    // Rounded up to whole pages, at least 64 KiB: asking for 70000 bytes maps 73728.
    const std::size_t size = std::max(FirstSize, (bytes + Page - 1) & ~(Page - 1));
    if (size <= capacity_)
        return;
    void* p = data_ ? mremap(data_, capacity_, size, MREMAP_MAYMOVE)
                    : mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (p == MAP_FAILED)
        throw std::bad_alloc();
    // Only advice: without huge pages the block works the same.
    madvise(p, size, MADV_HUGEPAGE);
    data_ = p;
    capacity_ = size;
}

void MappedBlock::release()
{
    if (data_)
        munmap(data_, capacity_);
    // Zeroed so that a later growTo maps afresh instead of remapping.
    data_ = nullptr;
    capacity_ = 0;
}

} // namespace qm
