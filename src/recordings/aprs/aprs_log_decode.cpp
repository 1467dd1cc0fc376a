#include "recordings/aprs/aprs_log_decode.h"

#include "platform/code_page.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <tuple>
#include <vector>

namespace qm {

namespace {

// Analog unit (first list).
namespace analog {
constexpr std::size_t CallSign = 2;  // 6 bytes
constexpr std::size_t CallSignLen = 6;
constexpr std::size_t Ssid = 8;
constexpr std::size_t Time = 12;  // year (2 bytes), month, day, hour, minute, second
constexpr std::size_t PacketType = 19;
} // namespace analog

// Digital unit (second list).
namespace digital {
constexpr std::size_t SenderId = 2;  // 4 bytes
constexpr std::size_t Time = 6;
constexpr std::size_t Distance = 16;   // 4 bytes, FF FF FF FF: none
constexpr std::size_t Direction = 20;  // 2 bytes
constexpr std::size_t Info = 5;        // in the content, 250 bytes
constexpr std::size_t InfoLen = 250;
} // namespace digital

// Analog content: where each report field's text starts and how many bytes
// it may take.
struct TextAt {
    std::size_t start;
    std::size_t length;
};
constexpr std::size_t DataHeadAt = 0;
constexpr std::size_t SymbolCodeAt = 1;
constexpr std::size_t DirectionAt = 2;
constexpr std::size_t DistanceAt = 4;
constexpr TextAt PercentAt{8, 2};
constexpr std::size_t SymbolTableAt = 10;
constexpr TextAt TemperatureAt{11, 3};
constexpr std::array<TextAt, 4> PathAt{{{14, 9}, {23, 9}, {32, 9}, {41, 9}}};
constexpr TextAt InfoAt{50, 203};
constexpr std::uint8_t PositionPacket = 0;
constexpr std::uint8_t LastPacketType = 7;
// A position packet (type 0) carries its fields where the others carry their info.
constexpr TextAt PositionInfoAt{83, 45};
constexpr TextAt CourseAt{50, 5};
constexpr TextAt SpeedAt{55, 5};
constexpr TextAt AltitudeAt{60, 6};
constexpr TextAt LatitudeAt{66, 8};
constexpr TextAt LongitudeAt{74, 9};
constexpr TextAt StampAt{0, 8};

// The report type is the packet type moved by 2 (0 stands for digital reports).
constexpr std::int16_t AnalogTypeBase = 2;

// The content as the radio's log keeps it: 256 bytes and a closing 0.
using Payload = std::array<std::uint8_t, ListContentSize + 1>;

Payload payloadOf(const ListContent& content)
{
    Payload payload{};
    std::ranges::copy(content, payload.begin());
    return payload;
}

std::int16_t int16At(Bytes bytes, std::size_t at)
{
    return static_cast<std::int16_t>(bytes[at] | (bytes[at + 1] << 8));
}

// A 32-bit value, least significant byte first; FF FF FF FF stands for none (0).
std::int32_t int32OrNoneAt(Bytes bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value |= std::uint32_t{bytes[at + i]} << (8 * i);
    return value == 0xFFFFFFFFu ? 0 : static_cast<std::int32_t>(value);
}

std::u16string timeAt(Bytes bytes, std::size_t at)
{
    return aprsTimeText(int16At(bytes, at), bytes[at + 2], bytes[at + 3], bytes[at + 4], bytes[at + 5],
                        bytes[at + 6]);
}

// A text field as the radio's texts are stored: the text, a NUL, blanks.
template <std::size_t N>
void setText(FixedText<N>& field, Bytes bytes, TextAt at, int codePage)
{
    field.assignWithNul(aprsText(bytes, at.start, at.length, codePage));
}

// The comma-separated fields of a text; fields it lacks are empty.
class Fields {
public:
    explicit Fields(std::u16string_view text)
    {
        for (std::size_t start = 0;;) {
            const std::size_t comma = text.find(u',', start);
            fields_.push_back(text.substr(start, comma - start));
            if (comma == std::u16string_view::npos)
                break;
            start = comma + 1;
        }
    }
    std::u16string_view operator[](std::size_t i) const { return i < fields_.size() ? fields_[i] : std::u16string_view{}; }

private:
    std::vector<std::u16string_view> fields_;
};

// The weather values: each letter's text follows the letter in the content,
// as wide as its field.
template <std::size_t N>
struct WeatherField {
    char letter;
    FixedText<N> AprsWeatherData::*field;
};

// Fills the field of every weather letter found at position k.
template <std::size_t N>
void weatherLetter(AprsWeatherData& w, const WeatherField<N>& f, Bytes payload, std::size_t k, int codePage)
{
    if (payload[k] == static_cast<std::uint8_t>(f.letter))
        setText(w.*(f.field), payload, {k + 1, N}, codePage);
}

constexpr std::tuple WeatherFields{
    WeatherField<3>{'c', &AprsWeatherData::WindDirection}, WeatherField<3>{'s', &AprsWeatherData::WindSpeed},
    WeatherField<3>{'g', &AprsWeatherData::WindGust},      WeatherField<3>{'t', &AprsWeatherData::Temperature},
    WeatherField<3>{'r', &AprsWeatherData::RainHour},      WeatherField<3>{'p', &AprsWeatherData::RainDay},
    WeatherField<3>{'P', &AprsWeatherData::RainMidnight},  WeatherField<2>{'h', &AprsWeatherData::Humidity},
    WeatherField<5>{'b', &AprsWeatherData::Pressure},
};

} // namespace

std::u16string aprsText(Bytes bytes, std::size_t start, std::size_t length, int codePage)
{
    if (start >= bytes.size())
        return {};
    const Bytes window = bytes.subspan(start, std::min(length, bytes.size() - start));
    const auto end = std::ranges::find_if(window, [](std::uint8_t b) { return b == 0x00 || b == 0xFF; });
    const std::string raw(window.begin(), end);
    std::u16string text = codepage::decode(raw, codePage);
    text.erase(text.find_last_not_of(u' ') + 1);
    return text;
}

std::u16string aprsTimeText(std::int32_t year, int month, int day, int hour, int minute, int second)
{
    const auto n = [](std::int32_t v) {
        const std::string s = std::to_string(v);
        return std::u16string(s.begin(), s.end());
    };
    return n(year) + u"-" + n(month) + u"-" + n(day) + u" " + n(hour) + u":" + n(minute) + u":" + n(second);
}

std::u16string senderIdText(std::span<const std::uint8_t, 4> id)
{
    constexpr std::u16string_view Digits = u"0123456789ABCDEF";
    std::u16string text;
    if (id[0] >= 0x10)
        text += Digits[id[0] >> 4];
    text += Digits[id[0] & 0x0F];
    for (std::size_t i = 1; i < id.size(); ++i) {
        text += Digits[id[i] >> 4];
        text += Digits[id[i] & 0x0F];
    }
    return text;
}

AprsReportData analogReport(const ToolUnit& unit, const ListContent& content, int codePage)
{
    const Payload payload = payloadOf(content);
    const Bytes p(payload);
    const Bytes data(unit.data);
    const std::uint8_t type = data[analog::PacketType];

    AprsReportData r;
    r.InUse = 1;
    FixedText<analog::CallSignLen> call;
    setText(call, data, {analog::CallSign, analog::CallSignLen}, codePage);
    r.CallSign.assign(call.raw());
    r.Ssid = data[analog::Ssid];
    r.DataHead = p[DataHeadAt];
    r.SymbolCode = p[SymbolCodeAt];
    r.Direction = int16At(p, DirectionAt);
    r.Distance = int32OrNoneAt(p, DistanceAt);
    setText(r.PercentText, p, PercentAt, codePage);
    r.SymbolTable = p[SymbolTableAt];
    setText(r.TemperatureText, p, TemperatureAt, codePage);
    r.ReceivedAt.assign(timeAt(data, analog::Time));
    for (std::size_t i = 0; i < PathAt.size(); ++i)
        setText(r.PathText[i], p, PathAt[i], codePage);
    if (type == PositionPacket) {
        setText(r.InfoText, p, PositionInfoAt, codePage);
        setText(r.CourseText, p, CourseAt, codePage);
        setText(r.SpeedText, p, SpeedAt, codePage);
        setText(r.AltitudeText, p, AltitudeAt, codePage);
        setText(r.LatitudeText, p, LatitudeAt, codePage);
        setText(r.LongitudeText, p, LongitudeAt, codePage);
    } else {
        setText(r.InfoText, p, InfoAt, codePage);
    }
    r.ReportType = static_cast<std::int16_t>(type + AnalogTypeBase);
    return r;
}

AprsWeatherData weatherReport(const ToolUnit& unit, const ListContent& content, int codePage)
{
    const Payload payload = payloadOf(content);
    const Bytes p(payload);
    const Bytes data(unit.data);

    AprsWeatherData w;
    w.InUse = 1;
    FixedText<analog::CallSignLen> call;
    setText(call, data, {analog::CallSign, analog::CallSignLen}, codePage);
    w.CallSign.assign(call.raw());
    w.Ssid = data[analog::Ssid];
    w.ReceivedAt.assign(timeAt(data, analog::Time));
    setText(w.ReportHead, p, StampAt, codePage);
    // Every position is looked at, so a letter seen again later wins.
    for (std::size_t k = 0; k < p.size(); ++k)
        std::apply([&](const auto&... f) { (weatherLetter(w, f, p, k, codePage), ...); }, WeatherFields);
    return w;
}

AprsReportData digitalReport(const ToolUnit& unit, const ListContent& content, int codePage)
{
    const Payload payload = payloadOf(content);
    const Bytes p(payload);
    const Bytes data(unit.data);

    AprsReportData r;
    r.InUse = 1;
    r.CallSign.assign(senderIdText(data.subspan<digital::SenderId, 4>()));
    r.ReceivedAt.assign(timeAt(data, digital::Time));
    r.Distance = int32OrNoneAt(data, digital::Distance);
    r.Direction = int16At(data, digital::Direction);
    const std::u16string info = aprsText(p, digital::Info, digital::InfoLen, codePage);
    r.InfoText.assignWithNul(info);
    // A position sentence: name, time, status, latitude and its side,
    // longitude and its side, speed, course, ...
    const Fields fields(info);
    r.LatitudeText.assign(std::u16string(fields[3]) + std::u16string(fields[4]));
    r.LongitudeText.assign(std::u16string(fields[5]) + std::u16string(fields[6]));
    r.SpeedText.assign(fields[7]);
    r.CourseText.assign(fields[8]);
    r.ReportType = DigitalReport;
    return r;
}

AprsReadResult decodeAprsLog(const AprsRadioLog& log, int codePage)
{
    AprsReadResult result{std::make_unique<AprsStore>(), log.unitsLeftOut()};
    AprsStore& store = *result.store;
    const auto addReport = [&](const AprsReportData& r) {
        if (store.reportCount < AprsStoreCapacity)
            store.reports[static_cast<std::size_t>(store.reportCount++)] = r;
        else
            ++result.leftOut;
    };

    // Every weather packet fits: the analog list holds no more units than the store.
    static_assert(AprsListCapacity <= AprsStoreCapacity);
    const ListTables& t = log.tables;
    for (std::size_t i = 0; i < static_cast<std::size_t>(t.reachable(ListSide::First)); ++i) {
        const ToolUnit& unit = t.unitsA[i];
        const std::uint8_t type = unit.data[analog::PacketType];
        if (type == AprsWeatherPacket)
            store.weather[static_cast<std::size_t>(store.weatherCount++)] = weatherReport(unit, log.contentA[i], codePage);
        else if (type <= LastPacketType)
            addReport(analogReport(unit, log.contentA[i], codePage));
    }
    for (std::size_t i = 0; i < static_cast<std::size_t>(t.reachable(ListSide::Second)); ++i)
        addReport(digitalReport(t.unitsB[i], log.contentB[i], codePage));
    return result;
}

} // namespace qm
