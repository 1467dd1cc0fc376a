/*
 * Reads and writes the fixed-size binary record file. It starts with an 8-byte header of two
 * little-endian int32 counts, then holds every report slot and every weather slot, whatever the
 * counts say. Each record type is a table of FileField entries; putRecord and getRecord walk a
 * table in order, moving the pointer on by each field's size. The static_asserts tie each table's
 * total to its record byte count. Decoding rejects a buffer of the wrong length and counts outside
 * 0 to capacity.
 */
#include "aprs/aprs_record_file.h"

#include "platform/code_page.h"
#include "platform/file_io.h"

#include <cstring>
#include <type_traits>

namespace qm {
namespace {

// One field of a record in the file: its size, and how it goes in and out.
template <class R>
struct FileField {
    // The field's width in bytes; a table's widths must add up to its record's byte count.
    std::size_t size;
    void (*put)(const R& r, std::uint8_t* at, int codePage);
    void (*get)(R& r, const std::uint8_t* at, int codePage);
};

// Little-endian through the unsigned type: an int16 of -2 becomes 0xFFFE and is written as FE FF.
template <class T>
void putNumber(T value, std::uint8_t* at)
{
    using U = std::make_unsigned_t<T>;
    const auto u = static_cast<U>(value);
    for (std::size_t i = 0; i < sizeof(T); ++i)
        at[i] = static_cast<std::uint8_t>(u >> (8 * i));
}

// The reverse of putNumber: the bytes 01 00 00 00 read as int32 1.
template <class T>
T getNumber(const std::uint8_t* at)
{
    using U = std::make_unsigned_t<T>;
    U u = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i)
        u = static_cast<U>(u | static_cast<U>(static_cast<U>(at[i]) << (8 * i)));
    return static_cast<T>(u);
}

// The field is filled with spaces first, so "AB" in a 5-byte field is written as A, B and three
// spaces. This relies on encodeCut returning at most N bytes.
template <std::size_t N>
void putText(const FixedText<N>& text, std::uint8_t* at, int codePage)
{
    const std::string bytes = codepage::encodeCut(text.raw(), codePage, N);
    std::memset(at, ' ', N);
    std::memcpy(at, bytes.data(), bytes.size());
}

// All N bytes are decoded, padding included; what happens to the padding is up to
// FixedText::assign.
template <std::size_t N>
void getText(FixedText<N>& text, const std::uint8_t* at, int codePage)
{
    text.assign(codepage::decode(std::string_view(reinterpret_cast<const char*>(at), N), codePage));
}

// Of recovers the record type and member type from a pointer to a data member, so number() and
// text() need only the member.
template <auto Member>
struct Of;
template <class R, class T, T R::*Member>
struct Of<Member> {
    using Record = R;
    using Type = T;
};

// The field is sizeof the member's type, and the code page is ignored.
template <auto Member>
constexpr auto number()
{
    using R = typename Of<Member>::Record;
    using T = typename Of<Member>::Type;
    return FileField<R>{sizeof(T), [](const R& r, std::uint8_t* at, int) { putNumber<T>(r.*Member, at); },
                        [](R& r, const std::uint8_t* at, int) { r.*Member = getNumber<T>(at); }};
}

template <auto Member>
constexpr auto text()
{
    using R = typename Of<Member>::Record;
    using T = typename Of<Member>::Type;
    return FileField<R>{T::size, [](const R& r, std::uint8_t* at, int cp) { putText(r.*Member, at, cp); },
                        [](R& r, const std::uint8_t* at, int cp) { getText(r.*Member, at, cp); }};
}

// Each path entry is an array element, which a member pointer cannot name, so each of the four
// gets its own 9-byte field by index.
template <std::size_t I>
constexpr FileField<AprsReportData> pathText()
{
    return {9, [](const AprsReportData& r, std::uint8_t* at, int cp) { putText(r.PathText[I], at, cp); },
            [](AprsReportData& r, const std::uint8_t* at, int cp) { getText(r.PathText[I], at, cp); }};
}

using R = AprsReportData;
// The table order is the file's byte order. Reordering entries changes the format, and the
// static_assert below checks only the total size.
constexpr FileField<R> ReportLayout[] = {
    number<&R::InUse>(),       text<&R::CallSign>(),      number<&R::Ssid>(),
    number<&R::DataHead>(),    number<&R::SymbolCode>(),  number<&R::Direction>(),
    number<&R::Distance>(),    text<&R::PercentText>(),   number<&R::SymbolTable>(),
    text<&R::TemperatureText>(), text<&R::ReceivedAt>(),  pathText<0>(),
    pathText<1>(),             pathText<2>(),             pathText<3>(),
    text<&R::InfoText>(),      text<&R::CourseText>(),    text<&R::SpeedText>(),
    text<&R::AltitudeText>(),  text<&R::LatitudeText>(),  text<&R::LongitudeText>(),
    text<&R::SpareText>(),     number<&R::ReportType>(),
};

using W = AprsWeatherData;
constexpr FileField<W> WeatherLayout[] = {
    number<&W::InUse>(),         text<&W::CallSign>(),    number<&W::Ssid>(),        text<&W::ReceivedAt>(),
    text<&W::ReportHead>(),      text<&W::WindDirection>(), text<&W::WindSpeed>(),   text<&W::WindGust>(),
    text<&W::Temperature>(),     text<&W::RainHour>(),    text<&W::RainDay>(),       text<&W::RainMidnight>(),
    text<&W::Humidity>(),        text<&W::Pressure>(),
};

template <class Rec, std::size_t N>
constexpr std::size_t layoutSize(const FileField<Rec> (&layout)[N])
{
    std::size_t size = 0;
    for (const FileField<Rec>& f : layout)
        size += f.size;
    return size;
}
static_assert(layoutSize(ReportLayout) == AprsReportBytes);
static_assert(layoutSize(WeatherLayout) == AprsWeatherBytes);

template <class Rec, std::size_t N>
std::uint8_t* putRecord(const FileField<Rec> (&layout)[N], const Rec& r, std::uint8_t* at, int codePage)
{
    for (const FileField<Rec>& f : layout) {
        f.put(r, at, codePage);
        at += f.size;
    }
    return at;
}

template <class Rec, std::size_t N>
const std::uint8_t* getRecord(const FileField<Rec> (&layout)[N], Rec& r, const std::uint8_t* at, int codePage)
{
    for (const FileField<Rec>& f : layout) {
        f.get(r, at, codePage);
        at += f.size;
    }
    return at;
}

} // namespace

std::vector<std::uint8_t> encodeAprsRecordFile(const AprsStore& store, int codePage)
{
    // The buffer is the whole file, zero-filled, and every slot is written, used or not.
    std::vector<std::uint8_t> bytes(AprsRecordFileBytes);
    std::uint8_t* at = bytes.data();
    putNumber(store.reportCount, at);
    putNumber(store.weatherCount, at + 4);
    at += 8;
    for (const AprsReportData& r : store.reports)
        at = putRecord(ReportLayout, r, at, codePage);
    for (const AprsWeatherData& w : store.weather)
        at = putRecord(WeatherLayout, w, at, codePage);
    return bytes;
}

std::optional<AprsStore> decodeAprsRecordFile(std::span<const std::uint8_t> bytes, int codePage)
{
    // Only a buffer of exactly the file's size is accepted.
    if (bytes.size() != AprsRecordFileBytes)
        return std::nullopt;
    AprsStore store;
    store.reportCount = getNumber<std::int32_t>(bytes.data());
    store.weatherCount = getNumber<std::int32_t>(bytes.data() + 4);
    // One count outside 0 to capacity rejects the whole file.
    for (std::int32_t count : {store.reportCount, store.weatherCount})
        if (count < 0 || count > AprsStoreCapacity)
            return std::nullopt;
    const std::uint8_t* at = bytes.data() + 8;
    // Every slot is decoded, including those past the counts.
    for (AprsReportData& r : store.reports)
        at = getRecord(ReportLayout, r, at, codePage);
    for (AprsWeatherData& w : store.weather)
        at = getRecord(WeatherLayout, w, at, codePage);
    return store;
}

std::error_code saveAprsRecordFile(const std::filesystem::path& file, const AprsStore& store, int codePage)
{
    const std::vector<std::uint8_t> bytes = encodeAprsRecordFile(store, codePage);
    const std::span<const std::uint8_t> parts[] = {bytes};
    return replaceFile(file, parts);
}

std::optional<AprsStore> loadAprsRecordFile(const std::filesystem::path& file, int codePage)
{
    const std::optional<std::vector<std::uint8_t>> bytes = readFileBytes(file, AprsRecordFileBytes);
    if (!bytes)
        return std::nullopt;
    return decodeAprsRecordFile(*bytes, codePage);
}

} // namespace qm
