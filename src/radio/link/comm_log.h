#pragma once
// The communication log: an in-memory list of lines that the radio link
// writes while the log is switched on, every frame sent ("PC Tx:") and every
// reply read ("PC Rx:") as hexadecimal bytes, and the steps of a transfer as
// short texts with the time of day. It is saved to "Log_Str.txt" in the
// user's configuration folder.
//
// Secrets never reach the log in the clear: in unit frames, the data bytes
// that lie in a secret radio region (passwords, encryption keys) and the
// check sum over them are shown as "**"; so is every byte of a line that the
// link marks secret (received while a secret unit's reply was awaited, where
// its framing cannot be relied on).

#include "common/user_interface.h"
#include "radio/link/frames.h"

#include <cstddef>
#include <ctime>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

// The time of day as a log line ends: the C library's format, by default
// the current locale's time format, taken in its wide form so that the
// locale's own characters come out right whatever its encoding.
std::u16string timeOfDayText(const std::tm& time, const wchar_t* format = L"%X");

class CommLog {
public:
    static constexpr std::size_t Capacity = 0x800001;  // lines 0 to 0x800000
    static constexpr std::string_view FileName = "Log_Str.txt";

    enum class Direction : std::int16_t { Sent = 0, Received = 1, Plain = 2 };

    explicit CommLog(std::size_t capacity = Capacity);

    void clear() { count_ = 0; }

    // The text, ":" and the time of day. False (after "Out Log!") when the
    // log is full.
    bool addLog(std::u16string_view text);

    // "PC Tx:" or "PC Rx:" (nothing for Plain), then two upper-case hex
    // digits and a space per byte; "** " for each byte when allSecret.
    bool addLogBytes(Bytes bytes, Direction direction, bool allSecret = false);

    // Writes the lines, each quoted and ended by CR LF, in UTF-8, which
    // holds the Chinese step texts whatever the system's code page; false
    // (after "Save_Log Error!") when the file cannot be written.
    bool save(const std::filesystem::path& folder) const;

    std::span<const std::u16string> lines() const { return {lines_.data(), count_}; }
    std::size_t size() const { return count_; }

    // Where "Out Log!" and "Save_Log Error!" are shown; none: not shown.
    UserInterface* ui = nullptr;

private:
    bool full() const;  // tells the user when it is
    bool store(std::u16string line);

    std::size_t capacity_;
    std::vector<std::u16string> lines_;
    std::size_t count_ = 0;
};

} // namespace qm
