#pragma once
// The wire time of the programming and update protocols' frames: each
// frame and its answer, 10 bits a byte (start bit, 8 data bits, stop bit),
// on a line without echo.

#include "radio/link/frames.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace qm::bench {

inline constexpr int LinkBaud = 921600;
inline constexpr double SecondsPerByte = 10.0 / LinkBaud;

// The answer length of a frame of the programming transfer.
inline std::size_t answerLength(const std::vector<std::uint8_t>& frame)
{
    switch (frame.front()) {
    case 'P': return ConnectReplyLen;
    case IdentifyFrame[0]: return IdentifyReplyLen;
    case UnitReadLetter: return UnitReplyLen;
    default: return AckReplyLen;  // a unit or page written, "END", "UPDATE", 18h
    }
}

// A frame that carries one unit of the transfer: a unit read or written,
// or a page of an update set.
inline bool isUnit(const std::vector<std::uint8_t>& frame)
{
    return frame.front() == UnitReadLetter || frame.front() == UnitLetter || frame.front() == UpdatePageLetter;
}

// The seconds that frames from first on and their answers take on the line.
inline double wireSeconds(const std::vector<std::vector<std::uint8_t>>& frames, std::size_t first = 0)
{
    double seconds = 0;
    for (std::size_t i = first; i < frames.size(); ++i)
        seconds += static_cast<double>(frames[i].size() + answerLength(frames[i])) * SecondsPerByte;
    return seconds;
}

} // namespace qm::bench
