#include "support/radio_time_outs.h"

#include <QMetaObject>

#include <algorithm>
#include <mutex>

namespace qm::test {

// Shared with the radio's thread, which may report after the RadioTimeOuts
// is gone: the context is cleared first.
struct RadioTimeOuts::Relay {
    std::mutex mutex;
    QObject* context = nullptr;
    std::function<void(Due)> deliver;
};

RadioTimeOuts::RadioTimeOuts(SimulatedRadio& radio, SerialLink& link)
    : link_(link), relay_(std::make_shared<Relay>())
{
    link.setOpenReadTimeout(ReadValue);
    link.setReadTimeout(ReadValue);
    link.setTimedReadTimeouts(ReadValue, ReadValue);

    recheck_.setSingleShot(true);
    recheck_.setInterval(1);
    QObject::connect(&recheck_, &QTimer::timeout, &context_, [this] { endWaits(); });
    relay_->context = &context_;
    relay_->deliver = [this](Due due) {
        due_.push_back(std::move(due));
        endWaits();
    };
    radio.onTimeOutDue([relay = relay_](std::span<const std::uint8_t> frame, std::size_t bytesSent) {
        std::lock_guard lock(relay->mutex);
        if (relay->context)
            QMetaObject::invokeMethod(
                relay->context,
                [deliver = relay->deliver, due = Due{{frame.begin(), frame.end()}, bytesSent}] { deliver(due); },
                Qt::QueuedConnection);
    });
}

RadioTimeOuts::~RadioTimeOuts()
{
    std::lock_guard lock(relay_->mutex);
    relay_->context = nullptr;
}

// The link's time-out for each frame reported, once the link holds all the
// radio sent for it; a report for a frame no longer awaited (answered after
// all, or the port closed) is dropped.
void RadioTimeOuts::endWaits()
{
    while (!due_.empty()) {
        const Due& due = due_.front();
        const LinkProtocol& protocol = link_.protocol();
        const bool awaited =
            link_.isOpen() && protocol.awaiting() && std::ranges::equal(protocol.sentFrame(), due.frame);
        if (awaited && protocol.gathered() < due.bytesSent) {
            recheck_.start();  // its bytes are still on their way
            return;
        }
        due_.pop_front();
        if (awaited)
            link_.timeOutNow();
    }
}

} // namespace qm::test
