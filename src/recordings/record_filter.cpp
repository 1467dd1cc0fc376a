/*
 * Loads and saves the recording filter and the window's serial port as setup keys. Also turns the
 * two dates into the fixed text yyyy-MM-dd HH:mm:ss and back. Loading goes key by key through
 * helpers that pass the current value as the fallback or keep it when a date text does not parse.
 * Saving writes every key.
 */
#include "recordings/record_filter.h"

#include "platform/number_text.h"
#include "program/settings.h"

#include <cstdio>

namespace qm {

namespace {

using namespace std::chrono;

template <class Int>
void readNumber(const ProgramContext& ctx, std::string_view key, Int& value)
{
    // Chooses the 16-bit or 32-bit reader by the field's size and passes the current value as the
    // fallback.
    if constexpr (sizeof(Int) == 2)
        value = readSetupInt16(ctx, key, value);
    else
        value = readSetupInt32(ctx, key, value);
}

void readDate(const ProgramContext& ctx, std::string_view key, sys_seconds& value)
{
    // A stored text that does not parse leaves the date as it was.
    if (const auto parsed = parseDateTimeText(readSetupText(ctx, key)))
        value = *parsed;
}

// A number of exactly `width` digits at text[at..].
std::optional<int> digitsAt(std::u16string_view text, std::size_t at, std::size_t width)
{
    // The caller must make sure text holds at + width characters; parseDateTimeText checks the
    // whole length before calling this.
    int value = 0;
    for (std::size_t i = at; i < at + width; ++i) {
        if (text[i] < u'0' || text[i] > u'9')
            return std::nullopt;
        value = value * 10 + (text[i] - u'0');
    }
    return value;
}

} // namespace

std::u16string dateTimeText(sys_seconds time)
{
    // floor puts times before 1970 on the right day instead of rounding toward zero, so the zero
    // date prints as 1899-12-30 00:00:00.
    const sys_days day = floor<days>(time);
    const year_month_day ymd{day};
    const hh_mm_ss<seconds> clock{time - day};
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02u %02ld:%02ld:%02ld", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<long>(clock.hours().count()), static_cast<long>(clock.minutes().count()),
                  static_cast<long>(clock.seconds().count()));
    return toU16(buffer);
}

std::optional<sys_seconds> parseDateTimeText(std::u16string_view text)
{
    // yyyy-MM-dd HH:mm:ss
    constexpr std::u16string_view Pattern = u"0000-00-00 00:00:00";
    if (text.size() != Pattern.size())
        return std::nullopt;
    // Each position that is not a digit in the pattern must match it exactly; digitsAt checks the
    // digit positions below.
    for (std::size_t i = 0; i < Pattern.size(); ++i) {
        if (Pattern[i] != u'0' && text[i] != Pattern[i])
            return std::nullopt;
    }
    const auto y = digitsAt(text, 0, 4), mo = digitsAt(text, 5, 2), d = digitsAt(text, 8, 2);
    const auto h = digitsAt(text, 11, 2), mi = digitsAt(text, 14, 2), s = digitsAt(text, 17, 2);
    // Hours must be 0..23 and minutes and seconds 0..59, so a leap second of 60 is refused.
    if (!y || !mo || !d || !h || !mi || !s || *h > 23 || *mi > 59 || *s > 59)
        return std::nullopt;
    const year_month_day ymd{year{*y}, month{static_cast<unsigned>(*mo)}, day{static_cast<unsigned>(*d)}};
    // Rejects dates that do not exist, such as 2023-02-30 or month 13.
    if (!ymd.ok())
        return std::nullopt;
    return sys_days{ymd} + hours{*h} + minutes{*mi} + seconds{*s};
}

void loadRecordFilter(const ProgramContext& ctx, RecordFilter& filter, std::u16string& port)
{
    // An empty saved port keeps the port the caller passed in.
    if (std::u16string saved = readSetupText(ctx, "comPort"); !saved.empty())
        port = std::move(saved);
    readDate(ctx, "StartTime", filter.startTime);
    readDate(ctx, "EndTime", filter.endTime);
    readNumber(ctx, "RecKind", filter.recKind);
    readNumber(ctx, "RecAttr", filter.recAttr);
    // Unlike the other keys, CallID takes whatever text the read returns, with no fallback to the
    // current value.
    filter.callId = readSetupText(ctx, "CallID");
    readNumber(ctx, "ByTime", filter.byTime);
    readNumber(ctx, "ByTime2", filter.byTime2);
    readNumber(ctx, "StartDuration", filter.startDuration);
    readNumber(ctx, "EndDuration", filter.endDuration);
    readNumber(ctx, "StartInterval", filter.startInterval);
    readNumber(ctx, "EndInterval", filter.endInterval);
}

void saveRecordFilter(ProgramContext& ctx, const RecordFilter& filter, std::u16string_view port)
{
    // The dates are written through dateTimeText, so parseDateTimeText reads them back; the zero
    // date is saved as 1899-12-30 00:00:00.
    writeSetupText(ctx, "comPort", port);
    writeSetupText(ctx, "StartTime", dateTimeText(filter.startTime));
    writeSetupText(ctx, "EndTime", dateTimeText(filter.endTime));
    writeSetupNumber(ctx, "RecKind", filter.recKind);
    writeSetupNumber(ctx, "RecAttr", filter.recAttr);
    writeSetupText(ctx, "CallID", filter.callId);
    writeSetupNumber(ctx, "ByTime", filter.byTime);
    writeSetupNumber(ctx, "ByTime2", filter.byTime2);
    writeSetupNumber(ctx, "StartDuration", filter.startDuration);
    writeSetupNumber(ctx, "EndDuration", filter.endDuration);
    writeSetupNumber(ctx, "StartInterval", filter.startInterval);
    writeSetupNumber(ctx, "EndInterval", filter.endInterval);
}

} // namespace qm
