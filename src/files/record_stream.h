#pragma once
// Files that store whole records one after the other in the packed record
// form (codeplug/packed_form.h): the older data files and the K212RXP
// export. PackedInput reads such a file front to back and refuses to read
// past its end; PackedOutput builds one.

#include "codeplug/packed_form.h"

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace qm {

// A file of records that cannot be read: it ends too early, or a count, a
// length or a record number in it is out of range.
class RecordFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class PackedInput {
public:
    PackedInput(std::span<const std::uint8_t> bytes, int codePage) : bytes_(bytes), codePage_(codePage) {}

    // Reads the record in its packed form.
    template <class T>
    void record(T& r)
    {
        need(packedSize<T>());
        packed_detail::get(bytes_, r, codePage_);
    }

    // Reads the first `stored` bytes of the record's packed form; the fields
    // after them keep their values.
    template <class T>
    void recordPart(T& r, std::size_t stored)
    {
        if (stored >= packedSize<T>()) {
            record(r);
            return;
        }
        std::vector<std::uint8_t> packed = packRecord(r, codePage_);
        std::span<const std::uint8_t> part = bytes(stored);
        std::copy(part.begin(), part.end(), packed.begin());
        unpackRecord(std::span<const std::uint8_t>(packed), r, codePage_);
    }

    std::int16_t int16();
    std::int32_t int32();
    // The next n bytes.
    std::span<const std::uint8_t> bytes(std::size_t n);

    std::size_t left() const { return bytes_.size(); }

private:
    void need(std::size_t n) const;

    std::span<const std::uint8_t> bytes_;  // what is still to be read
    int codePage_;
};

class PackedOutput {
public:
    explicit PackedOutput(int codePage) : codePage_(codePage) {}

    template <class T>
    void record(const T& r)
    {
        packed_detail::put(bytes_, r, codePage_);
    }

    // The first `stored` bytes of the record's packed form.
    template <class T>
    void recordPart(const T& r, std::size_t stored)
    {
        std::vector<std::uint8_t> packed = packRecord(r, codePage_);
        packed.resize(std::min(stored, packed.size()));
        append(packed);
    }

    void int16(std::int16_t v) { record(v); }
    void int32(std::int32_t v) { record(v); }
    void append(std::span<const std::uint8_t> bytes) { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }

    std::vector<std::uint8_t>& bytes() { return bytes_; }

private:
    std::vector<std::uint8_t> bytes_;
    int codePage_;
};

} // namespace qm
