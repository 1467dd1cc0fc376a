#pragma once
// A growing array of plain values in one anonymous mapping, for the large,
// short-lived arrays of a file load. It grows by remapping, so moving to a
// larger place copies nothing, and it asks for huge pages, so filling it
// costs few page faults. Pointers into it hold until it grows.

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace qm {

// The mapping itself.
class MappedBlock {
public:
    MappedBlock() = default;
    ~MappedBlock() { release(); }
    MappedBlock(MappedBlock&& other) noexcept
        : data_(std::exchange(other.data_, nullptr)), capacity_(std::exchange(other.capacity_, 0))
    {
    }
    MappedBlock& operator=(MappedBlock&& other) noexcept
    {
        if (this != &other) {
            release();
            data_ = std::exchange(other.data_, nullptr);
            capacity_ = std::exchange(other.capacity_, 0);
        }
        return *this;
    }

    void* data() const { return data_; }
    std::size_t capacity() const { return capacity_; }
    // Room for at least bytes, the bytes held so far kept. Throws
    // std::bad_alloc when the system refuses; the block is then unchanged.
    void growTo(std::size_t bytes);
    // Hands the memory back.
    void release();

private:
    void* data_ = nullptr;
    std::size_t capacity_ = 0;
};

template <class T>
class MappedArray {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    MappedArray() = default;
    MappedArray(MappedArray&& other) noexcept : block_(std::move(other.block_)), size_(std::exchange(other.size_, 0)) {}
    MappedArray& operator=(MappedArray&& other) noexcept
    {
        block_ = std::move(other.block_);
        size_ = std::exchange(other.size_, 0);
        return *this;
    }

    std::size_t size() const { return size_; }
    T* data() { return static_cast<T*>(block_.data()); }
    const T* data() const { return static_cast<const T*>(block_.data()); }
    T& operator[](std::size_t i) { return data()[i]; }
    const T& operator[](std::size_t i) const { return data()[i]; }
    const T& at(std::size_t i) const
    {
        if (i >= size_)
            throw std::out_of_range("index beyond the array");
        return data()[i];
    }
    T& back() { return data()[size_ - 1]; }

    void push_back(const T& value)
    {
        makeRoom(1);
        data()[size_++] = value;
    }
    void append(const T* values, std::size_t count)
    {
        if (count == 0)
            return;
        makeRoom(count);
        std::memcpy(data() + size_, values, count * sizeof(T));
        size_ += count;
    }
    // Empty again, the memory handed back.
    void clear()
    {
        block_.release();
        size_ = 0;
    }

private:
    void makeRoom(std::size_t more)
    {
        const std::size_t needed = (size_ + more) * sizeof(T);
        if (needed > block_.capacity())
            block_.growTo(std::max(needed, 2 * block_.capacity()));
    }

    MappedBlock block_;
    std::size_t size_ = 0;
};

} // namespace qm
