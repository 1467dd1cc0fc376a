#pragma once
// The recording information download of a programming transfer: the count
// request 'X', an information request 'V' per recording and data requests
// 'M' of 16 bytes, with the decoders of their replies and the tables they
// fill. Nothing starts such a transfer yet; the requests and decoders are
// ready for one.

#include "radio/link/frames.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace qm {

inline constexpr std::int32_t MaxRadioRecords = 50000;

struct RadioRecordEntry {
    std::int32_t number = 0;
    std::int16_t inUse = 0;
    std::int32_t recordId = 0;
    std::int32_t second = 0;  // a further 32-bit value of the reply
    std::int32_t duration = 0;
    std::int16_t year = 0;
    std::int16_t month = 0, day = 0, hour = 0, minute = 0, kind = 0, callType = 0;
    std::int32_t third = 0;  // a 16-bit value of the reply
    std::int32_t callNumber = 0;

    bool operator==(const RadioRecordEntry&) const = default;
};

struct RadioRecordData {
    std::int16_t word = 0;
    std::vector<std::uint8_t> bytes;  // the recording's data; no storage until its length is known
};

inline constexpr std::uint16_t RecordCountReplyLen = 6;
inline constexpr std::uint16_t RecordInfoReplyLen = 34;
inline constexpr std::uint16_t RecordDataReplyLen = 28;

class RecordInfoRead {
public:
    RecordInfoRead();

    // 'X' 00 00 00 00 06h.
    static std::array<std::uint8_t, 6> countRequest();
    // The information request of the next recording; none when the last
    // was asked for (the transfer then ends).
    std::optional<std::array<std::uint8_t, 6>> nextInfoRequest();
    // The next 16 bytes of the current recording's data; none past its end.
    std::optional<std::array<std::uint8_t, 10>> nextDataRequest();

    // Each takes a reply whose answer starts at `offset` and returns true
    // when it was that reply; a reply not taken changes nothing.
    bool takeCount(Bytes reply, std::size_t offset);
    bool takeInfo(Bytes reply, std::size_t offset);
    bool takeData(Bytes reply, std::size_t offset);

    std::int32_t recordCount() const { return count_; }
    std::int32_t recordIndex() const { return index_; }
    const std::vector<RadioRecordEntry>& table() const { return table_; }
    const std::vector<RadioRecordData>& data() const { return data_; }

    // The recording whose data is read and its length; its buffer gets that
    // storage.
    void setDataTarget(std::int32_t index, std::int32_t length);
    void setDataOffset(std::int32_t offset) { dataOffset_ = offset; }

private:
    std::int32_t count_ = 0;
    std::int32_t index_ = 0;
    std::int32_t dataOffset_ = 0;
    std::int32_t dataLength_ = 0;
    std::vector<RadioRecordEntry> table_;
    std::vector<RadioRecordData> data_;
};

} // namespace qm
