#pragma once
// The recording window's transfers on the serial port: the step machine
// of record_transfer.h driven by the port's events, frame after frame,
// until it ends. The end closes the port and is reported to the client
// once; a transfer cancelled reports nothing.

#include "radio/link/qt/serial_link.h"
#include "radio/link/record_transfer.h"

#include <memory>

namespace qm {

class SerialRecordLink : public QObject, public RecordLink, private LinkClient {
    Q_OBJECT
public:
    explicit SerialRecordLink(QObject* parent = nullptr);
    ~SerialRecordLink() override;

    // The port the transfers run on; tests shorten its time-outs.
    SerialLink& link() { return link_; }
    // Who the transfers report to; set before the first starts.
    void setClient(RecordTransferClient& client) { client_ = &client; }

    PortProblem startListRead(std::u16string_view portPath) override;
    void connect() override;
    PortProblem startCommands(std::u16string_view portPath) override;
    bool running() const override { return transfer_ != nullptr; }
    void cancel() override;

private:
    PortProblem open(std::u16string_view portPath, TransferMode mode);
    void replyReceived(Bytes reply, std::size_t answerOffset) override;
    void linkFailed(LinkFailure failure) override;
    void act(const RecordTransfer::Action& action);

    RecordTransferClient* client_ = nullptr;
    SerialLink link_;
    std::unique_ptr<RecordTransfer> transfer_;
};

} // namespace qm
