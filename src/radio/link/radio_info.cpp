/*
 * Decodes the radio-information block of a RadioImage into RadioInfoData, builds the texts and
 * list rows of the embedded-message window, and parses the radio's identification reply. Each
 * field sits at a fixed offset from Block. Short ASCII fields stop at 00h or FFh; wider text
 * fields pass through the code page. The window helpers turn the record and the identification
 * into field texts and into rows of the model and band lists.
 */
#include "radio/link/radio_info.h"

#include "codeplug/band_table.h"
#include "codeplug/choice_lists.h"
#include "codeplug/digit_text.h"
#include "platform/code_page.h"
#include "platform/number_text.h"
#include "radio/link/radio_memory_map.h"

#include <algorithm>
#include <optional>

namespace qm {
namespace {

constexpr std::uint32_t Block = RadioInfoBlock.address;

// A short ASCII field: each byte one character, up to the first 00h or FFh.
std::u16string shortText(const RadioImage& image, std::uint32_t address, std::uint32_t maxBytes)
{
    std::u16string text;
    for (std::uint32_t i = 0; i < maxBytes; ++i) {
        const std::uint8_t b = image.at(address + i);
        if (b == 0x00 || b == 0xFF)
            break;
        text.push_back(static_cast<char16_t>(b));
    }
    return rtrimNullStr(text);
}

// A text field: the bytes up to the first 00h (FFh does not end it), zeros
// after them to the field's width, in the system's code page; blanks before
// the first 00h stay. Stored with a NUL after it.
template <std::size_t N>
void fixedText(const RadioImage& image, std::uint32_t address, int ansiCodePage, FixedText<N>& field)
{
    const auto bytes = image.bytes(address, N);
    // The buffer starts as N zeros, and only the bytes before the first 00h are copied in, so
    // anything after an embedded 00h is dropped. For example, "AB", 00h, "C" in a 16-byte field
    // becomes "AB" followed by 14 zeros.
    std::string buffer(N, '\0');
    std::copy(bytes.begin(), std::find(bytes.begin(), bytes.end(), std::uint8_t{0}), buffer.begin());
    field.assignWithNul(rtrimNullStr(codepage::decode(buffer, ansiCodePage)));
}

// Two bytes of BCD, low byte first; FFh counts as 00. None when a digit is
// A to F.
std::optional<std::int32_t> infoNumber(const RadioImage& image)
{
    std::u16string digits;
    for (std::uint32_t i = 0; i < 2; ++i) {
        const std::uint8_t b = image.at(Block + 0x24 + i);
        // Each byte's two digits go to the front, so the higher-address byte leads. Bytes 34h, 12h
        // give "1234" and the number 1234; bytes FFh, 05h give "0500" and 500.
        digits.insert(0, b == 0xFF ? u"00" : byteToHex2(b));
    }
    // A nibble above 9, as in a byte 1Ah, yields a letter, and the whole number is refused.
    if (!std::ranges::all_of(digits, [](char16_t c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    return parseInt32(digits);
}

constexpr EmgCaption FieldCaptions[EmgFieldCount] = {
    {u"Area Code", u"销售区号"},
    {u"Serial Number", u"序列号"},
    {u"Producted Date", u"出厂日期"},
    {u"Maintained Date", u"维修日期"},
    {u"Maintained", u"维修原因"},
    {u"RF FW", u"主板固件"},
    {u"Manufacture Code", u"生产批号"},
    {u"User Code", u"客户代码"},
    {u"Dealer Code", u"经销商代码"},
    {u"Stock Date", u"入库时间"},
    {u"Sell Date", u"销售时间"},
    {u"Seller", u"经手人"},
    {u"LCD FW", u"LCD固件"},
};

// Each value gives one item of emgModelItems, in this order.
constexpr int ModelBandGroups[] = {0, 32, 64, 96};
constexpr int BandRows = 15;

} // namespace

bool getRadioInfoFromCommData(const RadioImage& image, int ansiCodePage, RadioInfoData& info)
{
    const std::optional<std::int32_t> number = infoNumber(image);
    // This return comes before any field is written, so on false the record keeps every earlier
    // value.
    if (!number)
        return false;
    info.InfoModel = shortText(image, Block + 0x10, 7);
    info.InfoNumber = *number;
    info.InfoIdText = shortText(image, Block + 0x2C, 4);
    fixedText(image, Block + 0x30, ansiCodePage, info.InfoSerial);
    fixedText(image, Block + 0x40, ansiCodePage, info.InfoDate1);
    fixedText(image, Block + 0x50, ansiCodePage, info.InfoMark);
    fixedText(image, Block + 0x60, ansiCodePage, info.InfoDate2);
    fixedText(image, Block + 0x70, ansiCodePage, info.InfoText2);
    fixedText(image, Block + 0x80, ansiCodePage, info.InfoDate3);
    fixedText(image, Block + 0x90, ansiCodePage, info.InfoDate4);
    fixedText(image, Block + 0xA0, ansiCodePage, info.InfoText3);
    fixedText(image, Block + 0xB0, ansiCodePage, info.InfoText);
    return true;
}

std::span<const EmgCaption, EmgFieldCount> emgFieldCaptions() { return FieldCaptions; }

bool emgShowsEnglish(int langIndex) { return langIndex == 1 || langIndex == 3; }

std::array<std::u16string, EmgFieldCount> emgFieldTexts(const RadioInfoData& info)
{
    // The positions follow FieldCaptions. InfoModel and InfoNumber have no field here, and three
    // positions stay empty.
    return {
        rtrimNullStr(info.InfoIdText), info.InfoSerial.text(), info.InfoDate1.text(), info.InfoDate2.text(),
        info.InfoText.text(),          {},                      info.InfoMark.text(),  {},
        info.InfoText2.text(),         info.InfoDate3.text(),   info.InfoDate4.text(), info.InfoText3.text(),
        {},
    };
}

std::vector<std::u16string> emgModelItems()
{
    std::vector<std::u16string> items;
    for (int band : ModelBandGroups)
        items.push_back(modelShowName(u"K414T", band));
    return items;
}

std::vector<std::u16string> emgBandItems()
{
    std::vector<std::u16string> items;
    // Row k holds "Band k+1", so the variant from emgBandRow is used directly as the row.
    for (int i = 1; i <= BandRows; ++i)
        items.push_back(u"Band " + decimalText(i));
    return items;
}

int emgModelRow(const RadioIdentity& radio)
{
    // A negative row from setComboText becomes 0, the first row.
    return std::max(setComboText(emgModelItems(), modelShowName(radio.model, radio.bandCode), u""), 0);
}

int emgBandRow(std::int16_t bandCode)
{
    // Only the low five bits count. Band code 35 gives variant 3, which is row 3 ("Band 4"). Band
    // code 17 gives 17, which is 15 or more, so it falls back to row 0.
    const int variant = bandCode & 31;
    return variant < BandRows ? variant : 0;
}

namespace {

// Identification reply: "I", model (7 bytes), band code, version (4 bytes).
constexpr std::size_t ModelFirst = 1;
constexpr std::size_t ModelBytes = 7;
constexpr std::size_t BandByte = 8;
constexpr std::size_t VersionFirst = 9;
constexpr std::size_t VersionBytes = 4;

bool endsText(std::uint8_t b) { return b == 0x00 || b == 0xFF; }

} // namespace

RadioIdentity parseIdentification(std::span<const std::uint8_t> answer)
{
    RadioIdentity radio;
    // The answer must hold at least 13 bytes, since indices up to 12 are read. The model stops at
    // the first 00h or FFh, or after 7 bytes.
    for (std::size_t i = ModelFirst; i < ModelFirst + ModelBytes && !endsText(answer[i]); ++i)
        radio.model.push_back(static_cast<char16_t>(answer[i]));
    // A single byte, so the band code is always 0 to 255.
    radio.bandCode = answer[BandByte];
    // 00h and FFh in the version are left out; they do not end it.
    for (std::size_t i = VersionFirst; i < VersionFirst + VersionBytes; ++i)
        if (!endsText(answer[i]))
            radio.version.push_back(static_cast<char16_t>(answer[i]));
    return radio;
}

} // namespace qm
