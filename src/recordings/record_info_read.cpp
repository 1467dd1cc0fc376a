/*
 * Runs the read of the radio's recording list. The reply to countRequest goes to takeCount, which
 * clears both tables and sets index_ to -1. Each nextInfoRequest then asks for entry index_ + 1,
 * and takeInfo stores the reply in table_. setDataTarget points index_ at one entry and sizes its
 * buffer. nextDataRequest and takeData then fetch that buffer 16 bytes at a time. index_ is shared
 * by all these steps.
 */
#include "recordings/record_info_read.h"

#include <algorithm>

namespace qm {

namespace {

// Little-endian, read from the last byte down: with width 2, the bytes 34h 12h give 1234h. With
// width 4 and the top bit set, the result is negative.
std::int32_t le(Bytes a, std::size_t at, std::size_t width)
{
    std::uint32_t value = 0;
    for (std::size_t i = width; i-- > 0;)
        value = value << 8 | a[at + i];
    return static_cast<std::int32_t>(value);
}

// A 32-bit value whose bit 31 is set reads 0.
std::int32_t le31(Bytes a, std::size_t at)
{
    const std::int32_t value = le(a, at, 4);
    // For example, FFFFFFFFh reads 0 rather than -1.
    return value < 0 ? 0 : value;
}

void putBigEndian(std::uint8_t* out, std::int32_t value)
{
    const auto v = static_cast<std::uint32_t>(value);
    out[0] = static_cast<std::uint8_t>(v >> 24);
    out[1] = static_cast<std::uint8_t>(v >> 16);
    out[2] = static_cast<std::uint8_t>(v >> 8);
    out[3] = static_cast<std::uint8_t>(v);
}

// The answer of `length` bytes at the offset, when the reply holds it and
// it starts with the letter and ends with 06h.
std::optional<Bytes> answerOf(Bytes reply, std::size_t offset, std::size_t length, std::uint8_t letter)
{
    if (reply.size() < offset + length)
        return std::nullopt;
    const Bytes a = reply.subspan(offset, length);
    // Each answer must begin with its letter and end with 06h.
    if (a[0] != letter || a[length - 1] != AckByte)
        return std::nullopt;
    return a;
}

} // namespace

RecordInfoRead::RecordInfoRead() : table_(MaxRadioRecords), data_(MaxRadioRecords) {}

std::array<std::uint8_t, 6> RecordInfoRead::countRequest() { return {'X', 0, 0, 0, 0, AckByte}; }

std::optional<std::array<std::uint8_t, 6>> RecordInfoRead::nextInfoRequest()
{
    // The index is raised before the check, so after takeCount the first request asks for entry 0;
    // with a count of 3, the fourth call returns none.
    ++index_;
    if (index_ >= count_)
        return std::nullopt;
    std::array<std::uint8_t, 6> frame{'V', 0, 0, 0, 0, AckByte};
    putBigEndian(&frame[1], index_);
    return frame;
}

std::optional<std::array<std::uint8_t, 10>> RecordInfoRead::nextDataRequest()
{
    // The offset moves on before the check: with length 32, going from offset 16 to 32 ends the
    // read.
    dataOffset_ += 16;
    if (dataOffset_ >= dataLength_)
        return std::nullopt;
    std::array<std::uint8_t, 10> frame{'M', 0, 0, 0, 0, 0, 0, 0, 0, 0x10};
    putBigEndian(&frame[1], index_);
    putBigEndian(&frame[5], dataOffset_);
    return frame;
}

bool RecordInfoRead::takeCount(Bytes reply, std::size_t offset)
{
    const auto a = answerOf(reply, offset, RecordCountReplyLen, 'X');
    if (!a)
        return false;
    const auto count = static_cast<std::int32_t>(readBigEndian32(a->subspan(1, 4)));
    // A count above MaxRadioRecords is refused and leaves the index, the count and the tables as
    // they were.
    if (count > MaxRadioRecords)
        return false;
    // Clearing inUse and word makes entries that this pass does not read show as empty.
    index_ = -1;
    count_ = count;
    for (RadioRecordEntry& e : table_)
        e.inUse = 0;
    for (RadioRecordData& d : data_)
        d.word = 0;
    return true;
}

bool RecordInfoRead::takeInfo(Bytes reply, std::size_t offset)
{
    const auto found = answerOf(reply, offset, RecordInfoReplyLen, 'V');
    // An index out of range, such as -1 right after takeCount, gives false without writing
    // anything.
    if (!found || index_ < 0 || index_ >= MaxRadioRecords)
        return false;
    const Bytes a = *found;
    RadioRecordEntry& e = table_[static_cast<std::size_t>(index_)];
    e.inUse = 1;
    e.recordId = le31(a, 1);
    e.second = le31(a, 9);
    e.duration = le(a, 13, 2);
    const std::int32_t year = le(a, 15, 2);
    // A year with bit 15 set reads 0, just as le31 does for 32-bit values.
    e.year = static_cast<std::int16_t>(year & 0x8000 ? 0 : year);
    e.month = a[17];
    e.day = a[18];
    e.hour = a[19];
    e.minute = a[20];
    e.kind = a[21];
    e.callType = a[22];
    e.third = le(a, 23, 2);
    // The call number alone is read with readBigEndian32 rather than le.
    e.callNumber = static_cast<std::int32_t>(readBigEndian32(a.subspan(25, 4)));
    return true;
}

bool RecordInfoRead::takeData(Bytes reply, std::size_t offset)
{
    const auto found = answerOf(reply, offset, RecordDataReplyLen, 'M');
    if (!found || !checkCheckSum(*found, 1) || index_ < 0 || index_ >= MaxRadioRecords)
        return false;
    std::vector<std::uint8_t>& buffer = data_[static_cast<std::size_t>(index_)].bytes;
    const std::int64_t first = dataOffset_;
    // The last chunk can be short: with length 40 and offset 32, only bytes 32..39 are copied.
    const std::int64_t end = std::min<std::int64_t>(first + 16, dataLength_);
    // A range outside the buffer that setDataTarget sized is refused without copying.
    if (end > first && (first < 0 || end > static_cast<std::int64_t>(buffer.size())))
        return false;  // data without storage
    // The data starts at byte 10 of the answer.
    for (std::int64_t at = first; at < end; ++at)
        buffer[static_cast<std::size_t>(at)] = (*found)[10 + static_cast<std::size_t>(at - first)];
    return true;
}

void RecordInfoRead::setDataTarget(std::int32_t index, std::int32_t length)
{
    index_ = index;
    // A negative length becomes 0. The buffer is zero-filled to that length. An index outside the
    // table sizes nothing, so takeData then refuses its data.
    dataLength_ = std::max(length, 0);
    if (index >= 0 && index < MaxRadioRecords)
        data_[static_cast<std::size_t>(index)].bytes.assign(static_cast<std::size_t>(dataLength_), 0);
}

} // namespace qm
