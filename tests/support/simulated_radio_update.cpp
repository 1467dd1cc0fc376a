// The boot side of the simulated radio: the update transfer's commands.

#include "support/simulated_radio.h"

#include "radio/link/frames.h"

#include <algorithm>

namespace qm::test {

namespace {

// Compares the overlap only, so a pending buffer that is a prefix of the frame already counts as
// that frame.
bool startsWith(std::span<const std::uint8_t> pending, std::span<const std::uint8_t> frame)
{
    const std::size_t n = std::min(pending.size(), frame.size());
    return std::equal(frame.begin(), frame.begin() + static_cast<std::ptrdiff_t>(n), pending.begin());
}

} // namespace

// Switching modes also drops the connection, so the next exchange must open with a wake frame
// again.
void SimulatedRadio::setBootMode(Boot boot)
{
    std::lock_guard lock(mutex_);
    boot_ = boot;
    connected_ = false;
}

// Replaces any count still left rather than adding to it.
void SimulatedRadio::refusePages(int pages)
{
    std::lock_guard lock(mutex_);
    refusePages_ = pages;
}

void SimulatedRadio::dropIdentifications(int requests)
{
    std::lock_guard lock(mutex_);
    dropIdentifications_ = requests;
}

std::vector<std::uint32_t> SimulatedRadio::pagesWritten() const
{
    std::lock_guard lock(mutex_);
    return pagesWritten_;
}

// Sizes a pending boot frame. The two connect texts are matched as prefixes before the
// single-letter frames. A page frame, by its letter, takes update_frame::Size bytes. pending must
// not be empty.
std::size_t SimulatedRadio::bootFrameLength(std::span<const std::uint8_t> pending) const
{
    if (startsWith(pending, UpdateConnectFrame))
        return UpdateConnectFrame.size();
    if (startsWith(pending, ConnectFrame))
        return ConnectFrame.size();
    switch (pending[0]) {
    case IdentifyFrame[0]:
        return IdentifyFrame.size();
    case UpdateEndFrame[0]:
        return UpdateEndFrame.size();
    case UpdatePageLetter:
        return update_frame::Size;
    default:
        return 0;
    }
}

// A V200 boot wakes only on the update connect frame. V100 and the normal mode wake on the
// programming connect frame. Only the normal mode also wakes on the APRS connect frame.
bool SimulatedRadio::wakes(std::span<const std::uint8_t> frame) const
{
    switch (boot_.load()) {
    case Boot::V200:
        return std::ranges::equal(frame, UpdateConnectFrame);
    case Boot::V100:
    case Boot::Off:
        break;
    }
    return std::ranges::equal(frame, ConnectFrame) || (boot_ == Boot::Off && aprs_.wakes(frame));
}

// In either boot mode the end frame is the update end frame rather than "END".
bool SimulatedRadio::isEnd(std::span<const std::uint8_t> frame) const
{
    return std::ranges::equal(frame, boot_ == Boot::Off ? std::span<const std::uint8_t>(EndFrame)
                                                        : std::span<const std::uint8_t>(UpdateEndFrame));
}

// Tests the frame in a fixed order: wake, end, identification request, then page frame. This
// function takes no lock itself. A V100 boot answers an identification request with silence, and a
// dropped request also counts down here.
std::vector<std::uint8_t> SimulatedRadio::bootAnswer(std::span<const std::uint8_t> frame)
{
    using namespace update_frame;
    if (wakes(frame)) {
        connected_ = true;
        return {AckByte};
    }
    if (isEnd(frame)) {
        connected_ = false;
        return {AckByte};
    }
    if (std::ranges::equal(frame, IdentifyFrame)) {
        if (dropIdentifications_ > 0) {
            --dropIdentifications_;
            return {};
        }
        return boot_ == Boot::V200 ? identification() : std::vector<std::uint8_t>{};
    }
    // The sum is stored low byte first: 34 12 reads as 1234h. It is compared with sum16 over the
    // frame from the address on, up to the sum.
    const std::uint16_t sum = static_cast<std::uint16_t>(frame[Sum] | frame[Sum + 1] << 8);
    // A bad sum or closing byte is refused without using up a refusePages_ count.
    if (frame[End] != AckByte || sum != sum16(frame, Address, Sum - 1))
        return {RefusalByte};
    if (refusePages_ > 0) {
        --refusePages_;
        return {RefusalByte};
    }
    std::uint32_t address = 0;
    // The address is also low byte first: 00 10 02 00 reads as 00021000h.
    for (std::size_t i = 4; i-- > 0;)
        address = address << 8 | frame[Address + i];
    // The page's data is stored into the sparse unit memory, so memory() reads it back like
    // written units.
    store(address, frame.subspan(Data, UpdatePageBytes));
    pagesWritten_.push_back(address);
    return {AckByte};
}

} // namespace qm::test
