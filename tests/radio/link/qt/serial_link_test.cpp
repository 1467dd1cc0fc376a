#include "radio/link/qt/serial_link.h"
#include "radio/link/qt/serial_ports.h"

#include "platform/utf8.h"
#include "radio/link/radio_memory_map.h"
#include "support/radio_time_outs.h"
#include "support/simulated_radio.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <chrono>
#include <ctime>
#include <functional>
#include <map>
#include <vector>

namespace qm {
namespace {

using namespace std::chrono_literals;
using Event = LinkProtocol::Event;
using ByteVector = std::vector<std::uint8_t>;

struct Exchange {
    ByteVector frame;
    std::uint16_t replyLen;
    Expectation expect;
};

Exchange connect() { return {{ConnectFrame.begin(), ConnectFrame.end()}, ConnectReplyLen, {ReplyTest::Connect}}; }
Exchange identify() { return {{IdentifyFrame.begin(), IdentifyFrame.end()}, IdentifyReplyLen, {ReplyTest::Identification}}; }
Exchange end() { return {{EndFrame.begin(), EndFrame.end()}, AckReplyLen, {ReplyTest::Ack}}; }
Exchange readUnit(std::uint32_t address)
{
    const auto frame = unitReadFrame(address);
    return {{frame.begin(), frame.end()}, UnitReplyLen, {ReplyTest::Unit, address}};
}
Exchange writeUnit(std::uint32_t address, std::uint8_t fill)
{
    std::array<std::uint8_t, UnitSize> data;
    data.fill(fill);
    const auto frame = unitFrame(address, data);
    return {{frame.begin(), frame.end()}, AckReplyLen, {ReplyTest::Ack}};
}

// A transfer in miniature: sends its frames one after the other, each from
// the handling of the previous reply, and closes the port at the end or on
// failure.
class ScriptedTransfer : public LinkClient {
public:
    ScriptedTransfer(SerialLink& link, std::vector<Exchange> script) : link_(link), script_(std::move(script))
    {
        link_.setClient(this);
    }
    ~ScriptedTransfer() override { link_.setClient(nullptr); }

    void run()
    {
        sendNext();
        link_.runUntilClosed();
    }

    void replyReceived(Bytes reply, std::size_t answerOffset) override
    {
        answers.emplace_back(reply.begin() + static_cast<std::ptrdiff_t>(answerOffset), reply.end());
        sendNext();
    }
    void linkFailed(LinkFailure why) override
    {
        failure = why;
        ++failures;
        link_.close();
    }
    void linkEvent(Event event) override
    {
        if (event != Event::Reply)
            events.push_back(event);
        if (event == Event::TimedOut)
            timedOutAt.push_back(LinkProtocol::Clock::now());
    }

    std::vector<ByteVector> answers;
    std::vector<Event> events;
    std::vector<LinkProtocol::TimePoint> timedOutAt;
    std::optional<LinkFailure> failure;
    int failures = 0;

    // Runs just before frame i goes out, to inject a radio fault for it.
    std::map<std::size_t, std::function<void()>> before;

private:
    void sendNext()
    {
        if (next_ == script_.size()) {
            link_.close();
            return;
        }
        if (const auto hook = before.find(next_); hook != before.end())
            hook->second();
        const Exchange& e = script_[next_++];
        link_.send(e.frame, e.replyLen, e.expect);
    }

    SerialLink& link_;
    std::vector<Exchange> script_;
    std::size_t next_ = 0;
};

class SerialLinkTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(link.open(fromUtf8(radio.portPath())), PortProblem::None); }

    // Short time-outs for the tests that wait for them (a 24-byte reply may
    // take 10 ms x 25), from the frame under test on: the connect before it
    // keeps the port's own, as 40 ms for its reply is too little on a busy
    // machine. Set after the transfer's other hooks.
    void shortTimeOutsFrom(ScriptedTransfer& transfer, std::size_t frame)
    {
        auto& hook = transfer.before[frame];
        hook = [this, then = std::move(hook)] {
            link.setReadTimeout(10ms);
            if (then)
                then();
        };
    }

    test::SimulatedRadio radio;
    SerialLink link;
};

class ProgrammingExchange : public SerialLinkTest, public testing::WithParamInterface<bool> {};

TEST_P(ProgrammingExchange, ConnectIdentifyReadWriteEnd)
{
    const bool duplex = GetParam();
    radio.setEcho(!duplex);
    link.setDuplex(duplex);
    radio.setIdentity("K414T", 2, "V101");
    radio.setPassword("1234");

    ScriptedTransfer transfer(link, {connect(), identify(), readUnit(RadioInfoUnit), writeUnit(0x100, 0x5A), end()});
    transfer.run();

    EXPECT_FALSE(transfer.failure);
    EXPECT_TRUE(transfer.events.empty());
    EXPECT_FALSE(link.isOpen());
    ASSERT_EQ(transfer.answers.size(), 5u);
    EXPECT_EQ(transfer.answers[0], (ByteVector{'V', 'K', 0x06}));
    EXPECT_EQ(transfer.answers[1],
              (ByteVector{'I', 'K', '4', '1', '4', 'T', 0, 0, 2, 'V', '1', '0', '1', 0, 0, 0x06}));
    EXPECT_EQ(ByteVector(transfer.answers[2].begin() + 14, transfer.answers[2].begin() + 18),
              (ByteVector{'1', '2', '3', '4'}));
    EXPECT_EQ(transfer.answers[3], ByteVector{0x06});
    EXPECT_EQ(radio.memory(0x100, 16), ByteVector(16, 0x5A));
    EXPECT_EQ(radio.frameCount(), 5u);
}

INSTANTIATE_TEST_SUITE_P(SerialLink, ProgrammingExchange, testing::Values(true, false),
                         [](const auto& info) { return info.param ? "duplex" : "echo"; });

// The wait for the lost reply ends once the radio has let the frame go
// unanswered; the resend then has all the time a busy machine needs.
TEST_F(SerialLinkTest, LostReplyIsResent)
{
    radio.preload(0x2500000, ByteVector(16, 0x11));
    const test::RadioTimeOuts timeOuts(radio, link);
    ScriptedTransfer transfer(link, {connect(), readUnit(0x2500000)});
    transfer.before[1] = [this] { radio.dropReplies(1); };
    transfer.run();

    EXPECT_FALSE(transfer.failure);
    EXPECT_EQ(transfer.events, (std::vector{Event::TimedOut, Event::Resend}));
    ASSERT_EQ(transfer.answers.size(), 2u);
    EXPECT_EQ(transfer.answers[1][unit_frame::Data], 0x11);
    EXPECT_EQ(radio.frameCount(), 3u);
}

TEST_F(SerialLinkTest, SilentRadioEndsInGiveUpAfterThreeAttempts)
{
    ScriptedTransfer transfer(link, {connect(), readUnit(0x2500000), end()});
    LinkProtocol::TimePoint sent;
    transfer.before[1] = [this, &sent] {
        radio.dropReplies(3);
        sent = LinkProtocol::Clock::now();
    };
    shortTimeOutsFrom(transfer, 1);
    transfer.run();

    EXPECT_EQ(transfer.failure, LinkFailure::NoReply);
    EXPECT_EQ(transfer.events, (std::vector{Event::TimedOut, Event::Resend, Event::TimedOut, Event::Resend,
                                            Event::TimedOut, Event::GiveUp}));
    EXPECT_EQ(transfer.answers.size(), 1u);
    EXPECT_EQ(radio.frameCount(), 1u + 3u);
    // No time-out comes before its deadline: attempt k gives up no earlier
    // than k full waits of 10 ms x (24 + 1) after the frame first went out.
    // Nothing bounds how late it comes; a hung link ends by the test's own
    // time limit.
    ASSERT_EQ(transfer.timedOutAt.size(), 3u);
    for (std::size_t k = 0; k < 3; ++k)
        EXPECT_GE(transfer.timedOutAt[k] - sent, static_cast<int>(k + 1) * 250ms) << "time-out " << k + 1;
}

TEST_F(SerialLinkTest, BadCheckSumIsResent)
{
    radio.corruptChecksums(1);
    ScriptedTransfer transfer(link, {connect(), readUnit(0x2500010)});
    transfer.run();
    EXPECT_FALSE(transfer.failure);
    EXPECT_EQ(transfer.events, (std::vector{Event::BadChecksum, Event::Resend}));
    EXPECT_EQ(transfer.answers.size(), 2u);
}

TEST_F(SerialLinkTest, GarbageAheadOfTheReplyIsNotTakenForIt)
{
    const test::RadioTimeOuts timeOuts(radio, link);
    ScriptedTransfer transfer(link, {connect(), readUnit(0x2500020)});
    radio.preload(0x2500020, ByteVector(16, 0x77));
    transfer.before[1] = [this] { radio.sendGarbage({0x00, 0x13, 0x57}); };
    transfer.run();
    EXPECT_FALSE(transfer.failure);
    ASSERT_FALSE(transfer.events.empty());
    EXPECT_EQ(transfer.events.front(), Event::Unrecognised);
    ASSERT_EQ(transfer.answers.size(), 2u);
    EXPECT_EQ(transfer.answers[1][unit_frame::Data], 0x77);
}

// CPU seconds of the calling thread.
double threadCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// A radio that hangs up leaves a line that reads end of file: the port is
// lost at once, closed once and reported once, with no busy waiting until
// the reply's deadline (300 ms x 25 here) and nothing sent or awaited after.
TEST_F(SerialLinkTest, AHangUpMidReadEndsTheTransferAtOnceWithoutBusyWaiting)
{
    radio.hangUpAfter(3);
    ScriptedTransfer transfer(link, {connect(), identify(), readUnit(0x100), readUnit(0x110), readUnit(0x120)});
    const double cpuBefore = threadCpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    transfer.run();
    const auto took = std::chrono::steady_clock::now() - start;
    const double cpu = threadCpuSeconds() - cpuBefore;

    EXPECT_EQ(transfer.failure, LinkFailure::PortLost);
    EXPECT_EQ(transfer.failures, 1);
    EXPECT_TRUE(transfer.events.empty()) << "no time-out, no resend";
    EXPECT_FALSE(link.isOpen());
    EXPECT_EQ(transfer.answers.size(), 3u);
    EXPECT_LT(took, 300ms * (UnitReplyLen + 1)) << "ended before the reply's deadline";
    EXPECT_LT(cpu, 0.2) << "CPU seconds spent waiting on the dead line";

    // Closed for good: nothing more is sent, awaited or reported.
    EXPECT_FALSE(link.send(ConnectFrame, ConnectReplyLen, {ReplyTest::Connect}));
    QCoreApplication::processEvents();
    EXPECT_EQ(transfer.failures, 1);
}

TEST_F(SerialLinkTest, LogShowsFramesWithThePasswordMasked)
{
    CommLog log;
    link.setLog(&log);
    radio.setPassword("9876");
    ScriptedTransfer transfer(link, {connect(), readUnit(RadioInfoUnit)});
    transfer.run();

    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log.lines()[0], u"PC Tx:50 52 4F 47 52 41 4D ");
    EXPECT_EQ(log.lines()[1], u"PC Rx:56 4B 06 ");
    EXPECT_EQ(log.lines()[2], u"PC Tx:52 02 FA 00 20 10 ");
    const std::u16string reply = log.lines()[3];
    EXPECT_NE(reply.find(u"** ** ** **"), std::u16string::npos) << std::string(reply.begin(), reply.end());
    EXPECT_EQ(reply.find(u"39 38 37 36"), std::u16string::npos);
}

// Masking does not depend on how a reply is framed: the password unit's
// reply behind garbage, or split by a pause longer than the read time-out,
// shows none of its bytes in any line.
TEST_F(SerialLinkTest, LogMasksTheSecretUnitWhateverLineItsBytesFallOn)
{
    struct Case {
        const char* name;
        std::function<void(test::SimulatedRadio&)> fault;
    };
    const Case cases[] = {
        {"garbage ahead", [](test::SimulatedRadio& r) { r.sendGarbage({0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0x01, 0x02, 0x03, 0x04}); }},
        {"split by a time-out", [](test::SimulatedRadio& r) { r.splitNextReply(16, 60ms); }},
        {"split after the password", [](test::SimulatedRadio& r) { r.splitNextReply(19, 60ms); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CommLog log;
        link.setLog(&log);
        radio.setPassword("9876");
        ASSERT_EQ(link.open(fromUtf8(radio.portPath())), PortProblem::None);
        ScriptedTransfer transfer(link, {connect(), readUnit(RadioInfoUnit), readUnit(0x2500000)});
        transfer.before[1] = [&] { c.fault(radio); };
        shortTimeOutsFrom(transfer, 1);
        transfer.run();
        EXPECT_FALSE(transfer.failure);
        ASSERT_EQ(transfer.answers.size(), 3u);
        bool masked = false;
        for (const std::u16string& line : log.lines()) {
            EXPECT_EQ(line.find(u"39 38 37 36"), std::u16string::npos) << toUtf8(line);
            EXPECT_EQ(line.find(u"39 38"), std::u16string::npos) << toUtf8(line);
            EXPECT_EQ(line.find(u"37 36"), std::u16string::npos) << toUtf8(line);
            masked = masked || line.find(u"**") != std::u16string::npos;
        }
        EXPECT_TRUE(masked);
        // The unit after it is framed again and shown.
        EXPECT_EQ(toUtf8(log.lines().back()).substr(0, 21), "PC Rx:57 02 50 00 00 ");
    }
}

TEST_F(SerialLinkTest, OpenCommStartsAFreshLogWithTheObjectChoice)
{
    link.close();
    CommLog log;
    log.addLog(u"old transfer");
    ASSERT_EQ(openComm(link, fromUtf8(radio.portPath()), TransferMode::Read, {0, 1}, &log),
              PortProblem::None);
    EXPECT_TRUE(link.isOpen());
    ASSERT_EQ(log.size(), 6u);
    EXPECT_EQ(log.lines()[0].substr(0, 7), u"数字联系人：0");
    EXPECT_EQ(log.lines()[1].substr(0, 6), u"其他数据：1");

    link.close();
    CommLog untouched;
    EXPECT_EQ(openComm(link, fromUtf8(radio.portPath()), TransferMode::None, {0, 1}, &untouched),
              PortProblem::NoTransfer);
    EXPECT_FALSE(link.isOpen());
    EXPECT_EQ(untouched.size(), 0u);
}

TEST_F(SerialLinkTest, ClosedPortSendsNothingAndDoesNotWait)
{
    link.close();
    ScriptedTransfer transfer(link, {connect()});
    transfer.run();  // would hang if the link waited on a closed port
    EXPECT_FALSE(link.send(ConnectFrame, ConnectReplyLen, {ReplyTest::Connect}));
    EXPECT_TRUE(transfer.answers.empty());
    EXPECT_EQ(radio.frameCount(), 0u);
}

TEST_F(SerialLinkTest, PortThatCannotBeOpenedTellsWhy)
{
    SerialLink other;
    EXPECT_EQ(other.open(fromUtf8(radio.portPath())), PortProblem::InUse);
    EXPECT_FALSE(other.isOpen());

    // A name of its own: the port's lock file is named after it.
    const test::TempDir dir;
    EXPECT_EQ(other.open(fromUtf8(dir.path().string() + "-missing-port")), PortProblem::NotFound);

    // Only a terminal device is opened: the path comes from a settings file.
    EXPECT_EQ(other.open(u"/dev/null"), PortProblem::NotTerminal);
    EXPECT_EQ(other.open(fromUtf8(dir.path().string())), PortProblem::NotTerminal);
    EXPECT_FALSE(other.isOpen());
}

TEST(PortOpenMessage, PermissionProblemNamesTheDialoutGroup)
{
    const std::u16string base = u"Open port failed";
    const std::u16string permission = portOpenMessage(base, u"/dev/ttyUSB0", PortProblem::Permission);
    EXPECT_TRUE(permission.starts_with(base));
    EXPECT_NE(permission.find(u"dialout"), std::u16string::npos);
    EXPECT_NE(permission.find(u"/dev/ttyUSB0"), std::u16string::npos);
    for (const auto problem : {PortProblem::NotFound, PortProblem::NotTerminal, PortProblem::InUse, PortProblem::Other})
        EXPECT_EQ(portOpenMessage(base, u"/dev/ttyUSB0", problem), base);
}

TEST(SerialPorts, ListedByDevicePath)
{
    for (const std::u16string& port : listSerialPorts())
        EXPECT_TRUE(port.starts_with(u"/dev/")) << toUtf8(port);
}

} // namespace
} // namespace qm
