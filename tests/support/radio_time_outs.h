#pragma once
// A serial link's time-outs against the simulated radio, taken from the
// radio rather than from the clock. The link waits long for every reply, so
// that a busy machine holding either side back costs no resend, and each
// wait the radio leaves to the time-out (a frame unanswered, or answered
// with the one byte that asks for it again or says the radio is busy) ends
// as soon as the link holds everything the radio sent for the frame: a
// silent radio costs no time.
//
// Both the radio and the link must outlive it.

#include "radio/link/qt/serial_link.h"
#include "support/simulated_radio.h"

#include <QObject>
#include <QTimer>

#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace qm::test {

class RadioTimeOuts {
public:
    // The link's read value: a reply of n bytes may take (n + 1) times as
    // long, and as long between two of its bytes.
    static constexpr std::chrono::milliseconds ReadValue{500};

    RadioTimeOuts(SimulatedRadio& radio, SerialLink& link);
    ~RadioTimeOuts();
    RadioTimeOuts(const RadioTimeOuts&) = delete;
    RadioTimeOuts& operator=(const RadioTimeOuts&) = delete;

private:
    struct Due {
        std::vector<std::uint8_t> frame;
        std::size_t bytesSent = 0;
    };
    struct Relay;

    void endWaits();

    SerialLink& link_;
    QObject context_;  // the radio's reports reach the link's thread through it
    QTimer recheck_;
    std::deque<Due> due_;
    std::shared_ptr<Relay> relay_;
};

} // namespace qm::test
