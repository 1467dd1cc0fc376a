/*
 * Builds the communication log's lines. Every entry first passes the capacity check, which warns
 * the user, and is then written by store into a slot that is reused after clear. Byte lines have
 * secret unit data masked through the memory map before hex formatting. save writes every line
 * counted since the last clear as quoted UTF-8.
 */
#include "radio/link/comm_log.h"

#include "platform/utf8.h"
#include "radio/link/radio_memory_map.h"

#include <ctime>
#include <cwchar>
#include <fstream>
#include <iterator>

namespace qm {

namespace {

// Converts the current time to local calendar time with POSIX localtime_r and formats it with
// timeOfDayText's default format.
std::u16string timeOfDay()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return timeOfDayText(local);
}

// Marks the bytes of every unit frame in the line that carry secret radio
// memory, together with the frame's check sum.
std::vector<bool> secretBytes(Bytes bytes)
{
    using namespace unit_frame;
    std::vector<bool> hidden(bytes.size(), false);
    // Tries every offset, not only multiples of the frame size, so a frame that follows an echo or
    // other bytes is still found.
    for (std::size_t at = 0; at + Size <= bytes.size(); ++at) {
        const Bytes frame = bytes.subspan(at, Size);
        // A candidate counts only when its letter is the unit letter and its length byte is the
        // unit size; bytes elsewhere stay visible.
        if (frame[Letter] != UnitLetter || frame[Length] != UnitSize)
            continue;
        const std::uint32_t address = readBigEndian32(frame.subspan(Address, 4));
        bool any = false;
        for (std::uint32_t i = 0; i < UnitSize; ++i) {
            // Each of the 16 data addresses is tested on its own. For example, a frame at 1000
            // where only addresses from 1008 up are secret hides data bytes 8 to 15 and the sum.
            if (isSecretAddress(address + i)) {
                hidden[at + Data + i] = true;
                any = true;
            }
        }
        // The sum is hidden too, since together with the visible bytes it would give away the sum
        // of the hidden ones.
        if (any)
            hidden[at + Sum] = true;
    }
    return hidden;
}

} // namespace

std::u16string timeOfDayText(const std::tm& time, const wchar_t* format)
{
    wchar_t text[64];
    // wcsftime returns 0 when the text does not fit in 64 wide characters, which gives an empty
    // string.
    const std::size_t n = std::wcsftime(text, std::size(text), format, &time);
    std::u16string out;
    for (std::size_t i = 0; i < n; ++i)
        appendUtf16(out, static_cast<char32_t>(text[i]));
    return out;
}

CommLog::CommLog(std::size_t capacity) : capacity_(capacity) {}

bool CommLog::full() const
{
    // The message appears on every refused add, not only the first.
    if (count_ < capacity_)
        return false;
    if (ui)
        ui->message(u"Out Log!");
    return true;
}

bool CommLog::store(std::u16string line)
{
    // Slots kept from before a clear are overwritten in place; only growth beyond them allocates.
    if (count_ < lines_.size())
        lines_[count_] = std::move(line);
    else
        lines_.push_back(std::move(line));
    ++count_;
    return true;
}

bool CommLog::addLog(std::u16string_view text)
{
    if (full())
        return false;
    return store(std::u16string(text) + u":" + timeOfDay());
}

bool CommLog::addLogBytes(Bytes bytes, Direction direction, bool allSecret)
{
    if (full())
        return false;
    static constexpr char16_t Hex[] = u"0123456789ABCDEF";
    std::u16string line = direction == Direction::Sent ? u"PC Tx:"
        : direction == Direction::Received             ? u"PC Rx:"
                                                       : u"";
    line.reserve(line.size() + bytes.size() * 3);
    // allSecret hides the whole line whatever its framing; otherwise only bytes inside recognised
    // unit frames are tested.
    const std::vector<bool> hidden = allSecret ? std::vector<bool>(bytes.size(), true) : secretBytes(bytes);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (hidden[i]) {
            line += u"** ";
        } else {
            line += Hex[bytes[i] >> 4];
            line += Hex[bytes[i] & 0x0F];
            line += u' ';
        }
    }
    return store(std::move(line));
}

bool CommLog::save(const std::filesystem::path& folder) const
{
    std::ofstream out(folder / FileName, std::ios::binary | std::ios::trunc);
    for (const std::u16string& line : lines())
        out << '"' << toUtf8(line) << "\"\r\n";
    out.close();
    // The stream's state after close covers the open, every write and the final flush, so this one
    // check reports a failure in any of them.
    if (out)
        return true;
    if (ui)
        ui->message(u"Save_Log Error!");
    return false;
}

} // namespace qm
