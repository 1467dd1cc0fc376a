/*
 * Moves the prepared SMS list between the data set and the radio image. The smsHeader template
 * lists each header field once and is run by a RecordWriter to encode, a RecordReader to decode
 * and a RecordFitter to fit, so all three use the same offsets. Encoding writes a presence byte
 * for every slot and the first slot in use. For each message in use it also writes a header that
 * links to the next slot in use, and the message's text. Decoding first reads every slot into a
 * heap buffer, then follows the links from the first slot, so the list is rebuilt in chain order
 * starting at index 0.
 */
#include "radio/image/sms_codec.h"

#include "codeplug/image_text.h"
#include "radio/image/radio_areas.h"
#include "radio/image/record_io.h"

#include <memory>

namespace qm {

namespace {

// Marks a free slot in the presence bytes and the end of the chain in the first-slot byte and the
// headers.
constexpr std::uint8_t NoSlot = 0xFF;

// The message header; bytes 2 and 3 are the next message's slot and the
// message's own.
template <class IO>
void smsHeader(IO& io, PreSMSData& m)
{
    // Bytes 0..1, 4..6 and 8..11 hold no field of the message.
    io.zeros(0, 2);
    io.byte(2, m.SmsNext);
    io.byte(3, m.SmsIndex);
    io.zeros(4, 3);
    io.byte(7, m.SmsKind);
    io.zeros(8, 4);
    io.number(12, 4, m.SmsNumber);
}

// One step of the chain walk: copies the buffered message src to list
// entry dst and moves both on; false when the chain has ended.
bool copyPreSMSFromBuffer(std::array<PreSMSData, SmsCount>& list, const std::array<PreSMSData, SmsCount>& buffer,
                          int& dst, int& src)
{
    // A first-slot byte of 0xFF gives a src of 255, which ends the walk here before anything is
    // copied, so the list comes back empty.
    if (src >= SmsCount || buffer[src].Valid == 0)
        return false;
    const PreSMSData& from = buffer[src];
    PreSMSData& to = list[dst];
    to.Valid = 1;
    to.SmsKind = from.SmsKind;
    to.SmsNumber = from.SmsNumber;
    // SmsNext and SmsIndex are not copied; encoding works them out again from slot order.
    to.Context = from.Context;
    ++dst;
    src = from.SmsNext;
    // The message just copied is kept even when its next slot ends the chain.
    return src < SmsCount;
}

} // namespace

// Example: with slots 1 and 4 in use, start -1 gives 1, start 1 gives 4 and start 4 gives 255.
std::uint8_t getNextPreSMS(const std::array<PreSMSData, SmsCount>& list, int start)
{
    for (int i = start + 1; i < SmsCount; ++i)
        if (list[i].Valid >= 1)
            return static_cast<std::uint8_t>(i);
    return NoSlot;
}

void setCommDataByPreSMS(EncodeContext& ctx)
{
    RadioImage& image = ctx.image;
    auto& list = ctx.data.preparedSms();
    image.put(area::SmsFirst.address, getNextPreSMS(list, -1));
    for (int i = 0; i < SmsCount; ++i) {
        PreSMSData& m = list[i];
        std::uint32_t presence = area::SmsPresence.address + i;
        if (m.Valid < 1) {
            image.put(presence, NoSlot);
            continue;
        }
        image.put(presence, 0);
        // The links go on a copy, so the data set's SmsNext and SmsIndex stay as they were.
        PreSMSData header = m;
        // With slots 1 and 4 in use, the first-slot byte is 1, header 1 links to 4 and header 4
        // links to 255.
        header.SmsNext = getNextPreSMS(list, i);
        header.SmsIndex = static_cast<std::int16_t>(i);
        RecordWriter writer(image, area::SmsHeaders.address(i), ctx.codePage);
        smsHeader(writer, header);

        m.Context.assign(m.Context.text());
        std::uint32_t text = area::SmsTexts.address(i);
        setStrToCommData(image.all(), text, m.Context.text(), 200, ctx.codePage);
        // The byte after the 200 text bytes is set to 0, so a text that fills all 200 bytes still
        // ends.
        image.put(text + 200, 0);
        ctx.marker.markArea(BlockArea::PreparedSms, area::SmsHeaders.address(i), area::SmsHeaders.size);
        ctx.marker.markArea(BlockArea::PreparedSms, text, area::SmsTextWritten);
    }
    ctx.marker.markArea(BlockArea::PreparedSms, area::SmsPresence.address, area::SmsPresence.length);
    ctx.marker.markArea(BlockArea::PreparedSms, area::SmsFirst.address, area::SmsFirst.length);
}

void getPreSMSFromCommData(DecodeContext& ctx)
{
    const RadioImage& image = ctx.image;
    int first = image.at(area::SmsFirst.address);
    auto buffer = std::make_unique<std::array<PreSMSData, SmsCount>>();
    for (int j = 0; j < SmsCount; ++j) {
        PreSMSData& m = (*buffer)[j];
        std::uint32_t header = area::SmsHeaders.address(j);
        ctx.position.at(j, header, area::SmsHeaders.size);
        ctx.position.breakBeforeAddress = true;
        // Only a presence byte of 0 means the slot is in use; any other value leaves it free.
        m.Valid = image.at(area::SmsPresence.address + j) == 0 ? 1 : 0;
        if (m.Valid == 0)
            continue;
        RecordReader reader(ctx, header);
        smsHeader(reader, m);
        // The text lies in the slot the header names; a header naming no
        // slot keeps the message, with an empty text, in the chain.
        if (m.SmsIndex < SmsCount)
            m.Context.assignWithNul(
                getStrFromCommData(image.all(), area::SmsTexts.address(m.SmsIndex), 200, ctx.codePage));
        else
            m.Context.setNul();
    }

    auto& list = ctx.data.preparedSms();
    // Every entry is cleared first, so entries after the end of the chain come back free.
    for (auto& m : list)
        m.Valid = 0;
    int dst = 0, src = first;
    // The count n stops a chain that loops, for example 2→5→2, after SmsCount copies.
    for (int n = 0; n < SmsCount && copyPreSMSFromBuffer(list, *buffer, dst, src); ++n) {
    }
}

// Only the headers of messages in use are fitted; the texts are not passed through the fitter.
void fitPreparedSms(FitContext& ctx)
{
    RecordFitter fitter(ctx.ansiCodePage);
    for (PreSMSData& m : ctx.data.preparedSms()) {
        if (m.Valid >= 1)
            smsHeader(fitter, m);
    }
}

} // namespace qm
