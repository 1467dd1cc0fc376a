/*
 * Checks values against the byte range for the encoders, and renders stretches of the image as
 * hexadecimal dumps for decoder error messages. describeDecodePosition writes the record's index
 * header, then for each stretch its address line and the dump that dumpCommDataHex makes, with the
 * bytes of the secret stretch hidden.
 */
#include "radio/image/codec_context.h"

#include "codeplug/digit_text.h"
#include "platform/number_text.h"

#include <cstdio>

namespace qm {

std::uint8_t toByte(int v)
{
    if (v < 0 || v > 255)
        throw CodecError("value does not fit its byte");
    return static_cast<std::uint8_t>(v);
}

std::u16string dumpCommDataHex(const RadioImage& image, std::uint32_t address, std::uint32_t length,
                               DecodePosition::Stretch secret)
{
    std::u16string text;
    // The dump ends after length bytes or at RadioAddressSpace, whichever comes first.
    for (std::uint32_t a = address; a - address < length && a < RadioAddressSpace; ++a) {
        if (a != address)
            text += a % 16 == 0 ? u"\r\n" : u" ";
        // Unsigned subtraction wraps for bytes below secret.address, so only secret.address ..
        // secret.address + length - 1 show as "**"; the default secret of length 0 hides nothing.
        text += a - secret.address < secret.length ? u"**" : byteToHex2(image.at(a));
    }
    return text;
}

namespace {

// Upper-case hexadecimal digits without leading zeros.
std::u16string hexAddress(std::uint32_t address)
{
    char buf[12];
    std::snprintf(buf, sizeof buf, "%X", static_cast<unsigned>(address));
    return toU16(buf);
}

} // namespace

std::u16string describeDecodePosition(const RadioImage& image, const DecodePosition& position)
{
    // Example: index 3, subIndex 2 and one stretch at 1A40h give "3,2---", then "1A40", CR LF and
    // the dump.
    std::u16string text = position.index >= 0 ? decimalText(position.index) : std::u16string();
    if (position.subIndex >= 0) {
        text += u',';
        text += decimalText(position.subIndex);
    }
    text += u"---";
    if (position.breakBeforeAddress)
        text += u"\r\n";
    for (int i = 0; i < position.stretchCount; ++i) {
        const auto& s = position.stretches[i];
        if (i > 0)
            text += u"\r\n";
        text += hexAddress(s.label >= 0 ? static_cast<std::uint32_t>(s.label) : s.address);
        text += u"\r\n";
        text += dumpCommDataHex(image, s.address, s.length, position.secret);
    }
    return text;
}

} // namespace qm
