#pragma once
// The header and index records of an update set, each described once as
// its fields at byte offsets (little-endian, packed) and walked both ways:
// RecordBytesWriter fills a record's bytes, RecordBytesReader reads them
// back. A reader over fewer bytes than the record leaves the fields beyond
// them as they were, which is how the shorter header layouts read.

#include "update/update_set.h"

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>

namespace qm {

class RecordBytesWriter {
public:
    explicit RecordBytesWriter(std::span<std::uint8_t> out) : out_(out) {}

    template <std::integral T>
    void field(std::size_t at, const T& v)
    {
        auto u = static_cast<std::make_unsigned_t<T>>(v);
        for (std::size_t i = 0; i < sizeof(T) && at + i < out_.size(); ++i, u = static_cast<decltype(u)>(u >> 8))
            out_[at + i] = static_cast<std::uint8_t>(u & 0xFF);
    }
    template <std::size_t N>
    void field(std::size_t at, const ByteText<N>& v)
    {
        for (std::size_t i = 0; i < N && at + i < out_.size(); ++i)
            out_[at + i] = v[i];
    }

private:
    std::span<std::uint8_t> out_;
};

class RecordBytesReader {
public:
    explicit RecordBytesReader(std::span<const std::uint8_t> in) : in_(in) {}

    template <std::integral T>
    void field(std::size_t at, T& v)
    {
        if (at + sizeof(T) > in_.size())
            return;
        std::make_unsigned_t<T> u = 0;
        for (std::size_t i = sizeof(T); i-- > 0;)
            u = static_cast<decltype(u)>((u << 8) | in_[at + i]);
        v = static_cast<T>(u);
    }
    template <std::size_t N>
    void field(std::size_t at, ByteText<N>& v)
    {
        if (at + N <= in_.size())
            std::copy_n(in_.begin() + static_cast<std::ptrdiff_t>(at), N, v.begin());
    }

private:
    std::span<const std::uint8_t> in_;
};

// The 51-byte header; the 14-byte V100 header holds its first four fields,
// a 50-byte one all but the last.
template <class IO, class Head>
void updateHeadFields(IO& io, Head& h)
{
    io.field(0, h.headMark);
    io.field(4, h.blockCount);
    io.field(6, h.dataLen);
    io.field(10, h.addrOffset);
    io.field(14, h.modelCode);
    io.field(22, h.keyCode);
    io.field(26, h.modelText);
    io.field(42, h.versionText);
    io.field(50, h.encrypted);
}

template <class IO, class Block>
void updateBlockFields(IO& io, Block& b)
{
    io.field(0, b.blockName);
    io.field(256, b.startAddr);
    io.field(260, b.blockLen);
    io.field(264, b.dataOffset);
    io.field(268, b.blockKind);
    io.field(270, b.noEncrypt);
    io.field(274, b.reserve);
}

} // namespace qm
