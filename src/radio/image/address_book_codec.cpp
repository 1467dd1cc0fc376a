/*
 * Moves the analog address book between the data set and the radio image. The encoder gives each
 * entry an index byte and a presence byte, both 0xFF when the entry is unused. For a used entry it
 * also writes a record holding the BCD digits, a digit count byte and the name, and it marks each
 * record and both byte tables. The decoder takes presence from the presence byte and follows the
 * index byte to a record. The fitter trims counts so that the encoder's checks can pass, and
 * packAddressBook is a separate compaction run before encoding.
 */
#include "radio/image/address_book_codec.h"

#include "codeplug/digit_text.h"
#include "codeplug/image_text.h"
#include "platform/number_text.h"
#include "radio/image/radio_areas.h"

#include <algorithm>
#include <utility>

namespace qm {

namespace {

// Written to both the index byte and the presence byte of an unused entry; the reader treats any
// presence byte other than 0 as unused.
constexpr std::uint8_t Free = 0xFF;
// Record layout: digit bytes 0..6, the count at byte 7, and the name over 16 bytes from byte 8;
// seven BCD bytes hold the 14 digits of MaxDigits.
constexpr std::uint32_t DigitBytes = 7;
constexpr std::uint32_t CountByte = 7;
constexpr std::uint32_t NameOffset = 8;
constexpr std::uint32_t NameLength = 16;
constexpr int MaxDigits = 14;

// The digits an entry's record holds: the first Num digits of its number,
// completed to whole pairs with a 0.
std::u16string countedDigits(const CBData& e)
{
    // A negative Num takes no characters, and a Num past the text's end takes what is there; for
    // example "12345" with Num 3 gives "123", and padding then makes "1230".
    std::u16string digits = e.CallID.text().substr(0, static_cast<std::size_t>(std::max<int>(e.Num, 0)));
    if (e.Num % 2 == 1)
        digits += u"0";
    return digits;
}

// The digit bytes of a numeric number; false when it has no BCD form in
// them.
bool packDigits(const std::u16string& digits, int count, std::span<std::uint8_t> out)
{
    // Rounds up to whole bytes, so a count of 5 needs 3 bytes; a count over 14 needs more than the
    // 7 bytes and fails before packBcd is tried.
    auto pairs = static_cast<std::uint32_t>((count + 1) / 2);
    return pairs <= out.size() && packBcd(digits, out.first(pairs));
}

} // namespace

void packAddressBook(std::array<CBData, AddressBookCount>& book)
{
    // Each free slot takes the first used entry after it, so the used entries keep their relative
    // order; the last slot is never searched from, because nothing follows it.
    for (int i = 0; i + 1 < AddressBookCount; ++i) {
        if (book[i].Valid > 0)
            continue;
        for (int j = i + 1; j < AddressBookCount; ++j) {
            if (book[j].Valid > 0) {
                std::swap(book[i], book[j]);
                // Both swapped entries are renumbered, so the free entry left at j also gets ID j
                // + 1.
                book[i].ID = static_cast<std::int16_t>(i + 1);
                book[j].ID = static_cast<std::int16_t>(j + 1);
                break;
            }
        }
    }
}

void setCommDataByCB(EncodeContext& ctx)
{
    RadioImage& image = ctx.image;
    for (int i = 0; i < AddressBookCount; ++i) {
        CBData& e = ctx.data.AddressBook[i];
        std::uint32_t index = area::AddressBookIndex.address + i;
        std::uint32_t presence = area::AddressBookPresence.address + i;
        if (e.Valid <= 0) {
            image.put(index, Free);
            image.put(presence, Free);
            continue;
        }
        // The encoder always points the index byte at the entry's own slot; the decoder follows
        // whatever slot the byte names.
        image.put(index, static_cast<std::uint8_t>(i));
        image.put(presence, 0);
        std::uint32_t record = area::AddressBook.address(i);

        e.CallID.assign(e.CallID.text());
        // Checked before countedDigits, so a negative count never reaches the count byte.
        if (e.Num < 0)
            throw CodecError("negative digit count");
        std::u16string digits = countedDigits(e);
        if (isNumeric(digits)) {
            if (!packDigits(digits, e.Num, image.bytes(record, DigitBytes)))
                throw CodecError("number digits without a BCD form");
        } else {
            ctx.ui.message(u"SetCommDataByCBError_CallID");
        }
        image.put(record + CountByte, toByte(e.Num));
        e.CBName.assign(e.CBName.text());
        setStrToCommData(image.all(), record + NameOffset, e.CBName.text(), NameLength, ctx.codePage);
        ctx.marker.markArea(BlockArea::AddressBook, record, area::AddressBook.size);
    }
    // Both tables are marked in full after the loop, even when no entry is in use.
    ctx.marker.markArea(BlockArea::AddressBook, area::AddressBookIndex.address, area::AddressBookIndex.length);
    ctx.marker.markArea(BlockArea::AddressBook, area::AddressBookPresence.address, area::AddressBookPresence.length);
}

void getCBFromCommData(DecodeContext& ctx)
{
    const RadioImage& image = ctx.image;
    for (int i = 0; i < AddressBookCount; ++i) {
        CBData& e = ctx.data.AddressBook[i];
        std::uint8_t slot = image.at(area::AddressBookIndex.address + i);
        // The record address is computed before validity is known, so the position is reported for
        // every entry, including one whose index byte is 0xFF.
        std::uint32_t record = area::AddressBook.address(slot);
        ctx.position.at(i, record, area::AddressBook.size);
        // An index byte naming no record slot leaves the entry unused.
        e.Valid = image.at(area::AddressBookPresence.address + i) == 0 && slot < AddressBookCount ? 1 : 0;
        if (e.Valid == 0)
            continue;
        std::u16string digits = bcdText(image.bytes(record, DigitBytes));
        // The stored count is capped at 14, because the seven digit bytes hold no more; for
        // example a byte of 0x20 reads as 14.
        int count = std::min<int>(image.at(record + CountByte), MaxDigits);
        e.Num = static_cast<std::int16_t>(count);
        e.CallID.assign(digits.substr(0, count));
        e.CBName.assignWithNul(getStrFromCommData(image.all(), record + NameOffset, NameLength, ctx.codePage));
    }
}

void fitAddressBook(FitContext& ctx)
{
    for (CBData& e : ctx.data.AddressBook) {
        if (e.Valid <= 0)
            continue;
        fitInto(e.Num, 0, MaxDigits);
        std::array<std::uint8_t, DigitBytes> bytes{};
        std::u16string digits = countedDigits(e);
        // Only a numeric number whose digits fail to pack gets a new count; a non-numeric number
        // is left for the encoder to report.
        if (isNumeric(digits) && !packDigits(digits, e.Num, bytes))
            e.Num = static_cast<std::int16_t>(leadingDigits(e.CallID.text().substr(0, MaxDigits), 10));
    }
}

} // namespace qm
