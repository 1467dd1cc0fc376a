#pragma once
// A large block of memory that starts as zeros and can be made all zeros
// again in a moment: the pages come from the system as fresh zero pages, and
// clearing hands them back instead of writing every byte.

#include <cstddef>
#include <cstdint>

namespace qm {

// A block of fresh zero pages of at least size bytes, in huge pages where the
// system grants them: touching it then costs one fault per 2 MB instead of
// one per 4 kB. Throws std::bad_alloc when the system refuses; give it back
// with unmapZeroed and the same size.
void* mapZeroed(std::size_t size);
void unmapZeroed(void* block, std::size_t size);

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
