#include "platform/zeroed_pages.h"

#include <sys/mman.h>

#include <cstring>
#include <new>

namespace qm {

ZeroedPages::ZeroedPages(std::size_t size) : size_(size)
{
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
