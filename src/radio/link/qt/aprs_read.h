#pragma once
// The read of the radio's APRS log on the serial port: opens the port,
// starts 100 ms later on the event loop, and drives the read's step machine
// from the port's events, frame after frame, until it ends. The end closes
// the port and is reported once, through onEnd; a read cancelled reports
// nothing.

#include "radio/link/aprs_transfer.h"
#include "radio/link/qt/serial_link.h"

#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace qm {

class AprsRead : public QObject, public LinkClient {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds StartDelay{100};

    struct End {
        bool ok = false;
        std::vector<LangKey> messages;      // a failed read's, to be shown
        std::unique_ptr<AprsRadioLog> log;  // a successful read's
    };

    explicit AprsRead(QObject* parent = nullptr);
    ~AprsRead() override;

    // The port the read runs on; tests shorten its time-outs.
    SerialLink& link() { return link_; }

    // Opens the device (the radio link's port, not echoing); when it opens,
    // the read starts after StartDelay.
    PortProblem start(std::u16string_view portPath);
    bool running() const { return transfer_ != nullptr; }
    // Closes the port at once; the read ends without a report.
    void cancel();

    // How the read ended, after the port closed.
    std::function<void(End)> onEnd;

private:
    void replyReceived(Bytes reply, std::size_t answerOffset) override;
    void linkFailed(LinkFailure failure) override;
    void send(const ListRequest& request);
    void act(AprsTransfer::Action action);
    void finish(End end);

    SerialLink link_;
    QTimer startTimer_;
    std::unique_ptr<AprsTransfer> transfer_;
};

} // namespace qm
