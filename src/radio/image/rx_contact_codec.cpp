/*
 * Writes and reads the received contacts as packed records of varying length in a banked store. A
 * record is a 6-byte head (call type, four BCD ID bytes, a friend/ring byte) followed by six
 * texts, each ended by a 0. Every address goes through getBankAddr, so a record continues across
 * the gap between banks. The encoder stores each record's linear offset in its key and writes the
 * header with the count and the end address. It then sorts and writes the ID table, and
 * PhaseProgress reports both phases. The decoder walks the records from the store start as far as
 * the header count allows, each reader passing on the address where it stopped.
 */
#include "radio/image/rx_contact_codec.h"

#include "codeplug/digit_text.h"
#include "codeplug/image_text.h"
#include "platform/number_text.h"
#include "radio/image/contact_codec.h"
#include "radio/image/radio_areas.h"
#include "radio/image/record_io.h"

#include <array>

namespace qm {

namespace {

// Call type, the ID as four BCD bytes, the friend mark and alert setting.
constexpr std::uint32_t RxContactHeadBytes = 6;

// A record written is marked as 100 bytes from its start.
constexpr std::uint32_t MarkedRecordBytes = 100;

// Gives the byte i places after start under bank addressing, as a writable reference.
std::uint8_t& storeByte(RadioImage& image, std::uint32_t start, std::uint32_t i)
{
    return image.bytes(getBankAddr(start, i), 1)[0];
}

std::uint8_t storeByte(const RadioImage& image, std::uint32_t start, std::uint32_t i)
{
    return image.at(getBankAddr(start, i));
}

// The six texts of a record, each ended by a 0: the bytes written at most
// and the bytes read at most, terminator included.
template <class IO>
void rxTexts(IO& io, ContactData& c)
{
    // Each call gives the field, the most bytes written and the most bytes read.
    io.text(c.Name, 16, 18);
    io.text(c.City, 15, 16);
    io.text(c.CallSign, 8, 9);
    io.text(c.Prov, 16, 17);
    io.text(c.Country, 16, 17);
    io.text(c.Remarks, 16, 17);
}

// Writes texts one after another: each ends with a 0 at the count that setBankStrToCommData
// returns, n, and the next text starts at n + 1.
class TextWriter {
public:
    TextWriter(RadioImage& image, std::uint32_t at, int codePage) : image_(image), at_(at), codePage_(codePage) {}

    template <std::size_t N>
    void text(FixedText<N>& t, std::size_t writeMax, std::size_t)
    {
        // The field is reassigned from its own text, so the contact holds the same form of the
        // text that is written.
        std::u16string s = t.text();
        t.assign(s);
        auto n = static_cast<std::uint32_t>(setBankStrToCommData(image_.all(), at_, s, writeMax, codePage_));
        storeByte(image_, at_, n) = 0;
        at_ = getBankAddr(at_, n + 1);
    }
    std::uint32_t at() const { return at_; }

private:
    RadioImage& image_;
    std::uint32_t at_;
    int codePage_;
};

// Reads texts one after another, advancing by the byte count that getBankStrFromCommData reports
// as consumed.
class TextReader {
public:
    TextReader(const RadioImage& image, std::uint32_t at, int codePage) : image_(image), at_(at), codePage_(codePage) {}

    template <std::size_t N>
    void text(FixedText<N>& t, std::size_t, std::size_t readMax)
    {
        BankText read = getBankStrFromCommData(image_.all(), at_, readMax, codePage_);
        t.assignWithNul(read.text);
        at_ = getBankAddr(at_, static_cast<std::uint32_t>(read.consumed));
    }
    std::uint32_t at() const { return at_; }

private:
    const RadioImage& image_;
    std::uint32_t at_;
    int codePage_;
};

// Writes the record at start; gives the address after it.
std::uint32_t writeRecord(RadioImage& image, std::uint32_t start, ContactData& c, int codePage)
{
    std::array<std::uint8_t, RxContactHeadBytes> head{};
    head[0] = toByte(c.Call_Type);
    putBcd(std::span(head).subspan(1, 4), c.Code);
    // The friend mark goes in the high four bits and the ring setting in the low four: a friend
    // mark of 1 with ring 3 gives 13h.
    head[5] = toByte(c.MyFriend * 16 + (c.Ring & 0x0F));
    // The head is stored one byte at a time so that a head crossing a bank boundary follows the
    // bank addressing.
    for (std::uint32_t k = 0; k < RxContactHeadBytes; ++k)
        storeByte(image, start, k) = head[k];
    TextWriter writer(image, getBankAddr(start, RxContactHeadBytes), codePage);
    rxTexts(writer, c);
    return writer.at();
}

// The progress of one phase of the encode, shown only for lists above the
// threshold and only when the percentage grows.
class PhaseProgress {
public:
    using Phase = void (EncodeProgress::*)(bool);

    // With total at or below the threshold the sink is null, so at and done do nothing; otherwise
    // the phase is started here with true and ended in done with false.
    PhaseProgress(EncodeProgress* sink, std::size_t total, Phase phase)
        : sink_(total > RxProgressThreshold ? sink : nullptr), total_(total), phase_(phase)
    {
        if (sink_)
            (sink_->*phase_)(true);
    }

    // done steps of total: the percentage rounded half to even.
    void at(std::size_t done)
    {
        if (!sink_)
            return;
        // Total 8 with 1 done: 100 / 8 is 12 remainder 4, an exact half with 12 even, so the
        // result is 12. With 3 done: 37 remainder 4, and 37 is odd, so the result is 38.
        std::size_t whole = done * 100 / total_, rest = done * 100 % total_;
        bool up = 2 * rest > total_ || (2 * rest == total_ && whole % 2 == 1);
        int p = static_cast<int>(up ? whole + 1 : whole);
        // Only rising values are sent; last_ starts at 0, so 0% is never sent.
        if (p > last_) {
            last_ = p;
            sink_->setProgressValue(p);
        }
    }

    void done()
    {
        if (sink_)
            (sink_->*phase_)(false);
    }

private:
    EncodeProgress* sink_;
    std::size_t total_;
    Phase phase_;
    int last_ = 0;
};

} // namespace

std::uint32_t rxStoreOffset(std::uint32_t address)
{
    // Whole banks count RxContactBankBytes each, plus the offset inside the bank; BankSize + 10
    // past the store start gives RxContactBankBytes + 10.
    std::uint32_t d = address - area::RxContactStore;
    return d / area::BankSize * area::RxContactBankBytes + d % area::BankSize;
}

void setCommDataByRxContacts(EncodeContext& ctx)
{
    auto& keys = ctx.contactKeys.received;
    const bool marks = ctx.marker.checkBlockWrite(BlockArea::Contacts);
    std::uint32_t at = area::RxContactStore;
    PhaseProgress reading(ctx.progress, keys.size(), &EncodeProgress::readDataToWrite);
    for (std::size_t j = 0; j < keys.size(); ++j) {
        reading.at(j);
        ContactData& c = ctx.data.RxContacts[j];
        // The first contact not in use ends the writing.
        if (c.Valid < 1)
            break;
        // A fixed 100 bytes are marked from the record start, whatever the record's length.
        if (marks)
            ctx.marker.markWriteUnitsBanked(at, MarkedRecordBytes);
        // The key gets the record's start offset before writeRecord moves at past the record.
        keys[j].value = rxStoreOffset(at);
        at = writeRecord(ctx.image, at, c, ctx.codePage);
    }
    reading.done();
    // The header holds the key count at offset 0 and the end address at offset 4, and it is marked
    // whether or not the records were.
    ctx.image.putLong(area::RxContactHeader.address, static_cast<std::uint32_t>(keys.size()));
    ctx.image.putLong(area::RxContactHeader.address + 4, at);
    ctx.marker.markWriteUnits(area::RxContactHeader.address, area::RxContactHeader.length);
    PhaseProgress ordering(ctx.progress, keys.size(), &EncodeProgress::orderDataToWrite);
    // The sort reports its progress through the callback with its step b.
    sortIdTable(keys, [&](std::size_t b) { ordering.at(b); });
    ordering.done();
    writeIdTable(ctx, keys, area::RxContactIdTable);
}

void getRxContactsFromCommData(DecodeContext& ctx)
{
    const RadioImage& image = ctx.image;
    auto header = image.bytes(area::RxContactHeader.address, 4);
    // The count is the low three bytes, little-endian, and is 0 when the top byte is set: 10h 27h
    // 00h 00h gives 10,000.
    int count = header[3] != 0 ? 0 : header[0] | header[1] << 8 | header[2] << 16;
    // The error message shows the record being read, after the last contact
    // record when the contacts were read too.
    DecodePosition& position = ctx.position;
    // When other data is not chosen the position starts fresh; otherwise the earlier stretch stays
    // and this one is the second.
    if (!isChosen(ctx.sel, ObjOtherData))
        position = {};
    position.breakBeforeAddress = true;
    position.stretchCount = isChosen(ctx.sel, ObjOtherData) ? 2 : 1;
    // shown refers into position, so moving shown.address per record moves the error message with
    // it.
    DecodePosition::Stretch& shown = position.stretches[position.stretchCount - 1];
    shown = {area::RxContactStore, RxContactDumpLength};
    std::uint32_t at = area::RxContactStore;
    for (int j = 0; j < RxContactCount; ++j) {
        ContactData& c = ctx.data.RxContacts[j];
        if (j >= count) {
            c.Valid = 0;
            continue;
        }
        position.index = j;
        shown.address = at;
        std::array<std::uint8_t, RxContactHeadBytes> head{};
        for (std::uint32_t k = 0; k < RxContactHeadBytes; ++k)
            head[k] = storeByte(image, at, k);
        // An ID that is not a number ends the list.
        if (!isNumeric(bcdText(std::span(head).subspan(1, 4)))) {
            // Lowering count makes every later record not in use as well.
            count = j;
            c.Valid = 0;
            continue;
        }
        // The record is read into a copy, and c is assigned only after the whole record has been
        // read.
        ContactData read = c;
        read.Call_Type = head[0];
        IntRef(read.Code).set(bcdNumber(std::span(head).subspan(1, 4)));
        read.Ring = head[5] & 0x0F;
        read.MyFriend = head[5] >> 4;
        TextReader reader(image, getBankAddr(at, RxContactHeadBytes), ctx.codePage);
        rxTexts(reader, read);
        read.Valid = 1;
        c = read;
        // The next record starts where the last text ended.
        at = reader.at();
    }
}

void fitRxContacts(FitContext& ctx)
{
    RecordFitter fitter(ctx.ansiCodePage);
    for (ContactData& c : ctx.data.RxContacts) {
        if (c.Valid < 1)
            continue;
        fitter.byte(0, c.Call_Type);
        fitter.number(1, 4, c.Code);
        // The friend mark is limited to 0..15 because the writer puts it in the high four bits of
        // one byte.
        fitInto(c.MyFriend, 0, 15);
    }
}

} // namespace qm
