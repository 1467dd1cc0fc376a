#pragma once
// The radio's APRS log, as a read brought it (units and 256-byte contents
// of both lists), turned into the records the APRS window shows: the
// analog packets become reports or, for weather packets, weather records;
// the digital position reports become reports. Pure functions of their
// bytes; texts in the code page of the radio's name texts.

#include "aprs/aprs_records.h"
#include "radio/link/aprs_transfer.h"

#include <cstdint>
#include <string>

namespace qm {

// Up to length bytes of bytes from start, cut at the first 00h or FFh,
// decoded, trailing blanks removed. Nothing is read past the bytes given.
std::u16string aprsText(Bytes bytes, std::size_t start, std::size_t length, int codePage);

// "2023-5-7 9:3:5" from its six numbers.
std::u16string aprsTimeText(std::int32_t year, int month, int day, int hour, int minute, int second);

// The station text of a digital report: the first byte's hexadecimal digits
// without leading zeros, then two digits for each of the other three.
std::u16string senderIdText(std::span<const std::uint8_t, 4> id);

// Packet type 5 of the analog list is a weather report.
inline constexpr std::uint8_t AprsWeatherPacket = 5;

AprsReportData analogReport(const ToolUnit& unit, const ListContent& content, int codePage);
AprsWeatherData weatherReport(const ToolUnit& unit, const ListContent& content, int codePage);
AprsReportData digitalReport(const ToolUnit& unit, const ListContent& content, int codePage);

// The store a read brought; records left out: units not asked for and
// reports beyond the store's 256.
AprsReadResult decodeAprsLog(const AprsRadioLog& log, int codePage);

} // namespace qm
