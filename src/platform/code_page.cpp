/*
 * Converts between UTF-16 and the bytes of a code page by looking units and bytes up in tables.
 * The tables are built once per code page by asking iconv about every single byte and every
 * lead/trail byte pair, and they are kept for the rest of the program. Encoding looks each unit up
 * and writes '?' for any unit that has no mapping. Decoding tries a lead/trail pair first and
 * otherwise falls back to the single-byte table, which also gives '?' for an unmapped byte.
 */
#include "platform/code_page.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace qm::codepage {
namespace {

// One code page as two lookup tables, built once through iconv by walking
// every single byte and every lead/trail pair.
struct Table {
    bool doubleByte = false;
    std::array<bool, 256> leadByte{};
    std::vector<char16_t> single = std::vector<char16_t>(256, 0);  // byte -> unit, 0 = unmapped
    std::vector<char16_t> pair = std::vector<char16_t>(65536, 0);  // lead*256+trail -> unit
    std::vector<std::uint16_t> toBytes = std::vector<std::uint16_t>(65536, 0); // unit -> bytes (hi = lead)
    std::vector<std::uint8_t> byteCount = std::vector<std::uint8_t>(65536, 0); // 0 = unmapped
};

// Code page 28591 is ISO 8859-1: every byte is the character of the same
// code (the one-to-one mapping of the German edition).
std::string iconvName(int codePage)
{
    return codePage == 28591 ? "ISO-8859-1" : "CP" + std::to_string(codePage);
}

// Returns 0 when iconv fails, leaves part of the input unconverted, or produces anything other
// than exactly one UTF-16 unit (a surrogate pair gives 4 bytes). 0 therefore means "unmapped", and
// the callers handle byte 0 separately.
char16_t decodeWithIconv(iconv_t cd, const char* in, std::size_t len)
{
    // Resetting the conversion state makes every probe independent of the bytes probed before it.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char16_t out[4] = {};
    char* inp = const_cast<char*>(in);
    std::size_t inLeft = len;
    char* outp = reinterpret_cast<char*>(out);
    std::size_t outLeft = sizeof(out);
    if (iconv(cd, &inp, &inLeft, &outp, &outLeft) == static_cast<std::size_t>(-1) || inLeft != 0)
        return 0;
    if (sizeof(out) - outLeft != 2)  // nothing or more than one unit
        return 0;
    return out[0];
}

std::unique_ptr<Table> buildTable(int codePage)
{
    // When the code page is missing, the exception passes through table() and leaves that map slot
    // empty, so a later call tries to build the table again.
    iconv_t cd = iconv_open("UTF-16LE", iconvName(codePage).c_str());
    if (cd == reinterpret_cast<iconv_t>(-1))
        throw std::runtime_error("code page " + std::to_string(codePage) + " is not available");
    auto t = std::make_unique<Table>();
    for (int b = 0; b < 256; ++b) {
        char c = static_cast<char>(b);
        char16_t u = decodeWithIconv(cd, &c, 1);
        // Byte 0 decodes to unit 0, which is also the unmapped marker, so it is kept explicitly:
        // NUL maps to itself both ways.
        if (u != 0 || b == 0) {
            t->single[b] = u;
            // The first byte found for a unit wins, so when two bytes decode to the same unit,
            // encoding uses the lower byte.
            if (t->byteCount[u] == 0) {
                t->toBytes[u] = static_cast<std::uint16_t>(b);
                t->byteCount[u] = 1;
            }
        }
    }
    // Leads run from 0x81 to 0xFE and trails from 0x40 to 0xFE; a byte that already decodes on its
    // own is never treated as a lead.
    for (int lead = 0x81; lead < 0xFF; ++lead) {
        if (t->single[lead] != 0)
            continue;
        bool any = false;
        for (int trail = 0x40; trail < 0xFF; ++trail) {
            char in[2] = {static_cast<char>(lead), static_cast<char>(trail)};
            char16_t u = decodeWithIconv(cd, in, 2);
            if (u == 0)
                continue;
            any = true;
            // For example, lead 0x81 with trail 0x40 is stored at 0x8140.
            t->pair[lead * 256 + trail] = u;
            // Single bytes were recorded first, so a unit reachable both ways keeps its one-byte
            // form.
            if (t->byteCount[u] == 0) {
                t->toBytes[u] = static_cast<std::uint16_t>(lead * 256 + trail);
                t->byteCount[u] = 2;
            }
        }
        // Only leads with at least one valid trail are marked, and one such lead is enough to make
        // the whole code page double-byte.
        if (any) {
            t->leadByte[lead] = true;
            t->doubleByte = true;
        }
    }
    iconv_close(cd);
    return t;
}

const Table& table(int codePage)
{
    // Tables live as long as the program: the last one a thread used is
    // found again without the lock.
    thread_local int lastCodePage = 0;
    thread_local const Table* last = nullptr;
    if (last && lastCodePage == codePage)
        return *last;
    static std::mutex mutex;
    static std::map<int, std::unique_ptr<Table>> tables;
    std::lock_guard lock(mutex);
    // operator[] creates an empty slot on the first request. Entries are never removed, which
    // keeps the thread-local pointer valid.
    auto& slot = tables[codePage];
    if (!slot)
        slot = buildTable(codePage);
    lastCodePage = codePage;
    last = slot.get();
    return *slot;
}

// Appends the bytes of one unit; gives the number of bytes appended.
std::size_t appendUnit(const Table& t, char16_t u, std::string& out)
{
    // Shortcut for ASCII units that the code page maps to themselves.
    if (u < 0x80 && t.single[u] == u) {
        out.push_back(static_cast<char>(u));
        return 1;
    }
    switch (t.byteCount[u]) {
    case 1:
        out.push_back(static_cast<char>(t.toBytes[u]));
        return 1;
    case 2:
        out.push_back(static_cast<char>(t.toBytes[u] >> 8));
        out.push_back(static_cast<char>(t.toBytes[u] & 0xFF));
        return 2;
    default:
        out.push_back('?');
        return 1;
    }
}

// Gives the same count that appendUnit appends, with an unmapped unit counted as the one byte of
// its '?'.
std::size_t unitBytes(const Table& t, char16_t u)
{
    if (u < 0x80 && t.single[u] == u)
        return 1;
    return t.byteCount[u] == 2 ? 2 : 1;
}

} // namespace

std::string encode(std::u16string_view text, int codePage)
{
    const Table& t = table(codePage);
    std::string out;
    // Two bytes per unit is the most any unit can take.
    out.reserve(text.size() * 2);
    for (char16_t u : text)
        appendUnit(t, u, out);
    return out;
}

std::optional<std::string> encodeExact(std::u16string_view text, int codePage)
{
    const Table& t = table(codePage);
    std::string out;
    out.reserve(text.size() * 2);
    for (char16_t u : text) {
        // This is the same test appendUnit makes, so exactly the units it would write as '?'
        // return nothing here.
        bool mapped = (u < 0x80 && t.single[u] == u) || t.byteCount[u] != 0;
        if (!mapped)
            return std::nullopt;
        appendUnit(t, u, out);
    }
    return out;
}

std::u16string decode(std::string_view bytes, int codePage)
{
    const Table& t = table(codePage);
    std::u16string out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        auto b = static_cast<std::uint8_t>(bytes[i]);
        // A lead in the last byte, or a lead whose pair is unmapped, falls to the single table.
        // Since leads never decode alone, this gives '?' and consumes only that one byte; the
        // trail is then decoded on its own.
        if (t.leadByte[b] && i + 1 < bytes.size()) {
            char16_t u = t.pair[b * 256 + static_cast<std::uint8_t>(bytes[i + 1])];
            if (u != 0) {
                out.push_back(u);
                ++i;
                continue;
            }
        }
        char16_t u = t.single[b];
        // Byte 0 stays NUL; every other unmapped byte becomes '?'.
        out.push_back(u != 0 || b == 0 ? u : u'?');
    }
    return out;
}

std::size_t byteLength(std::u16string_view text, int codePage)
{
    const Table& t = table(codePage);
    std::size_t n = 0;
    for (char16_t u : text)
        n += unitBytes(t, u);
    return n;
}

std::string encodeCut(std::u16string_view text, int codePage, std::size_t maxBytes)
{
    const Table& t = table(codePage);
    std::string out;
    out.reserve(std::min(maxBytes, 2 * text.size()));
    for (char16_t u : text) {
        // Encoding stops at the first unit that would not fit. For example, with maxBytes 3, "ab"
        // followed by a two-byte character gives "ab", because 2 + 2 = 4 is more than 3.
        if (out.size() + unitBytes(t, u) > maxBytes)
            break;
        appendUnit(t, u, out);
    }
    return out;
}

bool isDoubleByte(int codePage) { return table(codePage).doubleByte; }

} // namespace qm::codepage
