#pragma once
// The radio's identification and production block (256 bytes at radio
// address 0x2FA0000), which the radio-information read brings into the
// image, and what its window "FrmEMG" shows of it: the record's texts, the
// identification's model and band, captions in English or Chinese.
//
// The record's fields hold, in the radio's terms: InfoSerial the serial
// number, InfoDate1 the production date, InfoDate2 the maintenance date,
// InfoText the maintenance reason, InfoModel the radio model, InfoIdText the
// area code, InfoMark the manufacture code (production batch), InfoNumber a
// four-digit number, InfoText2 the dealer code, InfoDate3 the stock date,
// InfoDate4 the sell date, InfoText3 the seller.

#include "codeplug/radio_info.h"
#include "radio/image/radio_image.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

// Decodes the block from the image into info (GetRadioInfoFromCommData).
// False, with info as it was, when the four-digit number holds a digit A
// to F: no decimal number.
bool getRadioInfoFromCommData(const RadioImage& image, int ansiCodePage, RadioInfoData& info);

// What the identification reply of the radio said.
struct RadioIdentity {
    std::u16string model;    // "K414T"
    std::int16_t bandCode = 0;
    std::u16string version;  // "V101"
};

// The identification reply's answer: "I", model (7 bytes, up to a 00h or
// FFh), band code, version (4 bytes, 00h and FFh left out), 06h.
RadioIdentity parseIdentification(std::span<const std::uint8_t> answer);

// One caption of FrmEMG in its two languages.
struct EmgCaption {
    std::u16string_view english;
    std::u16string_view chinese;
};

// The captions of the window's thirteen fields, in field order (the
// "Label3" captions; field 4's second caption "Label2" is apart).
inline constexpr std::size_t EmgFieldCount = 13;
std::span<const EmgCaption, EmgFieldCount> emgFieldCaptions();

inline constexpr EmgCaption EmgTitle{u"Embedded Message", u"嵌入信息"};
inline constexpr EmgCaption EmgReasonSecondCaption{u"Description", u""};
inline constexpr EmgCaption EmgModelCaption{u"Radio Type", u"机型"};
inline constexpr EmgCaption EmgBandCaption{u"Frequency", u"频段"};
inline constexpr EmgCaption EmgDealerFrame{u"Dealer Information", u"经销商信息"};
// The fields framed as dealer information: dealer code, stock and sell date, seller.
inline constexpr std::size_t EmgDealerFirst = 8;
inline constexpr std::size_t EmgDealerLast = 11;

// English for English and traditional Chinese, Chinese for every other language.
bool emgShowsEnglish(int langIndex);
inline std::u16string_view emgText(const EmgCaption& caption, int langIndex)
{
    return emgShowsEnglish(langIndex) ? caption.english : caption.chinese;
}

// The texts of the thirteen fields; "RF FW", "User Code" and "LCD FW" are
// always empty.
std::array<std::u16string, EmgFieldCount> emgFieldTexts(const RadioInfoData& info);

// The model list: the display names of model "K414T" in its four band groups.
std::vector<std::u16string> emgModelItems();
// The band list: "Band 1" to "Band 15".
std::vector<std::u16string> emgBandItems();
// The rows the two lists show for the radio: its model's display name, or
// the first row; the band variant (band code's low five bits), or the first
// row for 15 and above.
int emgModelRow(const RadioIdentity& radio);
int emgBandRow(std::int16_t bandCode);

} // namespace qm
