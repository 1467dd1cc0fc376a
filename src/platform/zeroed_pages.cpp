#include "platform/zeroed_pages.h"

#include <sys/mman.h>

#include <cstring>
#include <new>

namespace qm {
namespace {

constexpr std::uintptr_t HugePage = std::uintptr_t{2} << 20;

std::uintptr_t roundUp(std::uintptr_t n) { return (n + HugePage - 1) & ~(HugePage - 1); }

} // namespace

void* mapZeroed(std::size_t size)
{
    // Map a huge page more than needed, then give back the ends so that the
    // block starts on a huge-page boundary.
    const std::uintptr_t length = roundUp(size);
    void* p = mmap(nullptr, length + HugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE,
                   -1, 0);
    if (p == MAP_FAILED)
        throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(p);
    const std::uintptr_t block = roundUp(start);
    if (block > start)
        munmap(p, block - start);
    if (const std::uintptr_t tail = start + HugePage - block; tail > 0)
        munmap(reinterpret_cast<void*>(block + length), tail);
    // Only advice: without huge pages the block works the same.
    madvise(reinterpret_cast<void*>(block), length, MADV_HUGEPAGE);
    return reinterpret_cast<void*>(block);
}

void unmapZeroed(void* block, std::size_t size)
{
    if (block)
        munmap(block, roundUp(size));
}

ZeroedPages::ZeroedPages(std::size_t size) : size_(size)
{
    // Small pages: only the parts in use take memory.
    void* p = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (p == MAP_FAILED)
        throw std::bad_alloc();
    data_ = static_cast<std::uint8_t*>(p);
}

ZeroedPages::~ZeroedPages() { munmap(data_, size_); }

void ZeroedPages::clear()
{
    // Private anonymous pages read as zeros again once they are given back.
    if (madvise(data_, size_, MADV_DONTNEED) != 0)
        std::memset(data_, 0, size_);
}

} // namespace qm
