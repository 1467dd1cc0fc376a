/*
 * Encodes, decodes and fits the radio ID list through one record description, radioIdRecord,
 * driven by a writer, a reader or a fitter. Encoding sets the in-use bits and writes the records.
 * Decoding reads every bit first and reads only the records whose bit is set.
 */
#include "radio/image/radio_id_codec.h"

#include "radio/image/radio_areas.h"
#include "radio/image/record_io.h"

namespace qm {

namespace {

// Each record holds the BCD code in bytes 0..3, the CC byte at 4 and the name from 5. A writer
// zeroes byte 31; the reader and fitter skip it.
template <class IO>
void radioIdRecord(IO& io, PersonData& p)
{
    io.number(0, 4, p.Code);
    io.byte(4, p.CC);
    // 26 name bytes and a 0: a reader's 27-byte window ends on that 0.
    io.text(5, 26, 27, p.Name);
    io.zeros(31, 1);
}

} // namespace

void setCommDataByPerson(EncodeContext& ctx)
{
    for (int i = 0; i < RadioIdCount; ++i) {
        PersonData& p = ctx.data.RadioIDs[i];
        if (p.Valid <= 0)
            continue;
        std::uint32_t address = area::RadioIds.address(i);
        ctx.image.orBit(area::RadioIdInUse.address, i, true);
        // Rewrites the name with its text() form before the writer stores it, so the data set
        // holds that form too.
        p.Name.assign(p.Name.text());
        RecordWriter writer(ctx.image, address, ctx.codePage);
        radioIdRecord(writer, p);
        ctx.marker.markArea(BlockArea::RadioIds, address, area::RadioIds.size);
    }
    // The bitmap is marked once after the loop, even when no ID is in use; each record is marked
    // as it is written.
    ctx.marker.markArea(BlockArea::RadioIds, area::RadioIdInUse.address, area::RadioIdInUse.length);
}

void getPersonFromCommData(DecodeContext& ctx)
{
    for (int i = 0; i < RadioIdCount; ++i) {
        PersonData& p = ctx.data.RadioIDs[i];
        std::uint32_t address = area::RadioIds.address(i);
        ctx.position.at(i, address, area::RadioIds.size);
        // Valid is set from the bit for every slot, so a slot with a clear bit reads back 0 while
        // its other fields stay as they were.
        p.Valid = ctx.image.bit(area::RadioIdInUse.address, i) ? 1 : 0;
        if (p.Valid == 1) {
            RecordReader reader(ctx, address);
            radioIdRecord(reader, p);
        }
    }
}

void fitRadioIds(FitContext& ctx)
{
    RecordFitter fitter(ctx.ansiCodePage);
    for (PersonData& p : ctx.data.RadioIDs) {
        if (p.Valid > 0)
            radioIdRecord(fitter, p);
    }
}

} // namespace qm
