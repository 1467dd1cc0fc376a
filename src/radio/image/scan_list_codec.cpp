/*
 * Encodes, decodes and fits scan lists. scanSettings lays out the fields before the member words
 * once, for a RecordWriter, RecordReader or RecordFitter. Each entry point handles the 16-bit
 * member words from offset 32 itself. The decoder also keeps a NameIndex so that nameless lists
 * get default names and lists not in use give up theirs.
 */
#include "radio/image/scan_list_codec.h"

#include "codeplug/unique_names.h"
#include "radio/image/radio_areas.h"
#include "radio/image/record_io.h"

#include <algorithm>

namespace qm {

namespace {

// Member k's word is at offset 32 + 2k.
constexpr std::uint32_t MembersAt = 32;
// The largest priority word read as a channel: channel 4000.
constexpr int LastPriorityWord = 4000;

// The record up to the member words.
template <class IO>
void scanSettings(IO& io, ScanData& s)
{
    io.byte(0, s.Set.Scn_Mode);
    io.byte(1, s.Set.Scn_PriorityCh);
    // Priority words are read as channels up to LastPriorityWord.
    io.listIndexWord(2, LastPriorityWord, s.Set.Scn_PriorityCH1);
    io.listIndexWord(4, LastPriorityWord, s.Set.Scn_PriorityCH2);
    io.byte(6, s.Set.Scn_LookBackTimeA);
    io.byte(8, s.Set.Scn_LookBackTimeB);
    io.byte(10, s.Set.Scn_DropoutDelay);
    io.byte(12, s.Set.Scn_DwellTime);
    io.byte(14, s.Set.Scn_RevertCh);
    io.text(15, 16, 17, s.Name);
    io.zeros(31, 1);
}

} // namespace

void setCommDataByScan(EncodeContext& ctx)
{
    RadioImage& image = ctx.image;
    const bool marks = ctx.marker.checkBlockWrite(BlockArea::ScanLists);
    for (int i = 0; i < ScanListCount; ++i) {
        ScanData& s = ctx.data.ScanLists[i];
        // Each list's in-use state is passed to the bitmap, including lists not in use.
        image.orBit(area::ScanListInUse.address, i, s.Valid > 0);
        if (s.Valid <= 0)
            continue;
        std::uint32_t address = area::ScanLists.address(i);
        s.Name.assign(s.Name.text());
        RecordWriter writer(image, address, ctx.codePage);
        scanSettings(writer, s);
        // Slots past CHs get NoChannelMember, written directly with putWord.
        for (int k = 0; k < ScanData::MaxMembers; ++k) {
            if (k < s.CHs)
                writer.word(MembersAt + 2 * k, s.CH_Index[k]);
            else
                image.putWord(address + MembersAt + 2 * k, NoChannelMember);
        }
        if (marks)
            ctx.marker.markWriteUnits(address, area::ScanListWritten);
    }
    // The bitmap is marked once, after all the records.
    if (marks)
        ctx.marker.markWriteUnits(area::ScanListInUse.address, area::ScanListInUse.length);
}

void getScanFromCommData(DecodeContext& ctx)
{
    const RadioImage& image = ctx.image;
    // The names of the lists decoded so far, for naming nameless ones.
    NameIndex names(ctx.data, LtScanLists);
    for (int i = 0; i < ScanListCount; ++i) {
        ScanData& s = ctx.data.ScanLists[i];
        std::uint32_t address = area::ScanLists.address(i);
        // The position is set before reading, so an error message points at this list.
        ctx.position.at(i, address, area::ScanListWritten);
        ctx.position.breakBeforeAddress = true;
        s.Valid = image.bit(area::ScanListInUse.address, i) ? 1 : 0;
        if (s.Valid == 0) {
            names.release(i);
            continue;
        }
        RecordReader reader(ctx, address);
        scanSettings(reader, s);
        std::u16string name = s.Name.text();
        // An empty name is replaced by a default name from the index of names decoded so far.
        if (name.empty())
            s.Name.assign(names.defaultName(i, ctx.ansiCodePage));
        s.CHs = 0;
        // Members end at the first word at or above FirstNonChannel, or after MaxMembers words.
        for (int k = 0; k < ScanData::MaxMembers; ++k) {
            std::uint16_t w = image.word(address + MembersAt + 2 * k);
            if (w >= FirstNonChannel)
                break;
            s.CH_Index[s.CHs++] = static_cast<std::int16_t>(w);
        }
        // A list without members is not in use, so its name is released instead of assigned.
        if (s.CHs < 1)
            s.Valid = 0;
        if (s.Valid > 0)
            names.assign(i, s.Name.text());
        else
            names.release(i);
    }
}

void fitScanLists(FitContext& ctx)
{
    RecordFitter fitter(ctx.ansiCodePage);
    for (ScanData& s : ctx.data.ScanLists) {
        if (s.Valid <= 0)
            continue;
        scanSettings(fitter, s);
        // The loop is bounded by MaxMembers as well as by CHs, so an oversized count cannot index
        // past the array.
        for (int k = 0; k < std::min<int>(s.CHs, ScanData::MaxMembers); ++k)
            fitter.word(MembersAt + 2 * k, s.CH_Index[k]);
    }
}

} // namespace qm
