#pragma once
// A large block of memory that starts as zeros and can be made all zeros
// again in a moment: the pages come from the system as fresh zero pages, and
// clearing hands them back instead of writing every byte.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>

namespace qm {

// A block of fresh zero pages of at least size bytes, in huge pages where the
// system grants them: touching it then costs one fault per 2 MB instead of
// one per 4 kB. Throws std::bad_alloc when the system refuses; give it back
// with unmapZeroed and the same size.
void* mapZeroed(std::size_t size);
void unmapZeroed(void* block, std::size_t size);

// A large object in a block of its own from mapZeroed.
struct MappedDelete {
    template <class T>
    void operator()(T* object) const
    {
        object->~T();
        unmapZeroed(object, sizeof(T));
    }
};
template <class T>
using MappedPtr = std::unique_ptr<T, MappedDelete>;

// A T made from args in a block of its own.
template <class T, class... Args>
MappedPtr<T> makeMapped(Args&&... args)
{
    void* block = mapZeroed(sizeof(T));
    try {
        return MappedPtr<T>(new (block) T(std::forward<Args>(args)...));
    } catch (...) {
        unmapZeroed(block, sizeof(T));
        throw;
    }
}

class ZeroedPages {
public:
    explicit ZeroedPages(std::size_t size);  // throws std::bad_alloc when the system refuses
    ~ZeroedPages();
    ZeroedPages(const ZeroedPages&) = delete;
    ZeroedPages& operator=(const ZeroedPages&) = delete;

    std::uint8_t* data() { return data_; }
    const std::uint8_t* data() const { return data_; }
    std::size_t size() const { return size_; }

    // Every byte 0 again.
    void clear();

private:
    std::uint8_t* data_ = nullptr;
    std::size_t size_ = 0;
};

} // namespace qm
