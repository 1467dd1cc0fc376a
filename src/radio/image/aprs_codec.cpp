#include "radio/image/aprs_codec.h"

#include "radio/image/radio_areas.h"
#include "radio/image/record_io.h"

#include <string>

namespace qm {

namespace {

// The path text: characters 1..20 in GateAdd and 21..56 in GateAddEx. The
// radio holds 21 characters in a first field and 35 in a second.
constexpr std::uint32_t PathFirst = 21;
constexpr std::uint32_t PathSecond = 35;
// Channel numbers of the digital reports: 1-based, stored 0-based, 4002
// for none.
constexpr int NoReportChannel = ChannelCount;
constexpr int LastReportChannel = ChannelCount - 1;

// Four BCD bytes; a reader takes bytes that are not digits as 0.
template <class IO>
void bcdFrequency(IO& io, std::uint32_t offset, double& mhz)
{
    if (!io.frequency(offset, mhz))
        mhz = 0;
}

// The path's first field: GateAdd and the first character of GateAddEx.
void pathFirst(RecordWriter& io, APRSData& a)
{
    io.ansiString(0x24, PathFirst, a.GateAdd.text() + a.GateAddEx.text().substr(0, 1));
}

void pathFirst(RecordReader& io, APRSData& a)
{
    io.ansiText(0x24, PathFirst - 1, PathFirst - 1, a.GateAdd);
    a.GateAddEx.assign(io.ansiString(0x24 + PathFirst - 1, 1));
}

// The path's second field: GateAddEx from its second character; a reader
// appends it to the first character read.
void pathSecond(RecordWriter& io, APRSData& a)
{
    io.ansiString(0x83, PathSecond, rtrimNullStr(a.GateAddEx.raw().substr(1)));
}

void pathSecond(RecordReader& io, APRSData& a)
{
    a.GateAddEx.assign(a.GateAddEx.text() + io.ansiString(0x83, PathSecond));
}

// Both fields' characters, for the two parts of the path.
void pathFirst(RecordFitter& io, APRSData& a)
{
    io.ansiCharacters(a.GateAdd.units);
    io.ansiCharacters(a.GateAddEx.units);
}

void pathSecond(RecordFitter&, APRSData&) {}

// The settings block, 204 bytes.
template <class IO>
void settings(IO& io, APRSData& a, bool gps)
{
    io.byte(0x00, a.AprsUpDate);
    bcdFrequency(io, 0x01, a.AprsTxFreq);
    io.byte(0x05, a.AprsTxDelay);
    io.byte(0x06, a.AprsTxCdt);
    io.byte(0x07, a.AprsCtc);
    io.smallWord(0x08, 0, a.AprsDcs);
    io.byte(0x0A, a.AprsTxSpace);
    io.byte(0x0B, a.AprsFixTime);
    io.byte(0x0C, a.AprsBeep);
    if (gps)
        io.byte(0x0D, a.FixPoinsion);
    else
        io.constant(0x0D, 1, a.FixPoinsion);
    io.byte(0x0E, a.LatiDegree);
    io.byte(0x0F, a.LatiMinInt);
    io.byte(0x10, a.LatiMinMark);
    io.byte(0x11, a.LatiKind);
    io.byte(0x12, a.LongtiDegree);
    io.byte(0x13, a.LongtiMinInt);
    io.byte(0x14, a.LongtiMinMark);
    io.byte(0x15, a.LongtiKind);
    io.ansiText(0x16, 6, 6, a.DestAdd, {.pad = 0x20});
    io.byte(0x1C, a.DestId);
    io.ansiText(0x1D, 6, 6, a.SourceAdd, {.pad = 0x20});
    io.byte(0x23, a.SourceId);
    pathFirst(io, a);
    io.ansiChar(0x39, a.GpsTable);
    io.ansiChar(0x3A, a.GpsIcon);
    io.readMasked(0x3B, 0x03, a.AprsTxPower);
    io.byte(0x3C, a.AprsPrewave);
    io.readMasked(0x3D, 0x01, a.AprsUpKind);
    io.readMasked(0x3E, 0x03, a.DigiAprsUpDate);
    io.listIndex(0x3F, 255, 7, a.DigiUpNum);
    for (std::uint32_t i = 0; i < 8; ++i)
        io.indexWord(0x40 + 2 * i, NoReportChannel, LastReportChannel, a.DigiUpChan[i]);
    for (std::uint32_t i = 0; i < 8; ++i)
        io.numberOrZero(0x50 + 4 * i, 4, a.DigiUpTg[i]);
    for (std::uint32_t i = 0; i < 8; ++i)
        io.byte(0x70 + i, a.DigiUpCallType[i]);
    io.readMasked(0x78, 0x01, a.AprsRoamSet);
    for (std::uint32_t i = 0; i < 8; ++i)
        io.readMasked(0x79 + i, 0x03, a.DigiAprsSlot[i]);
    io.readMasked(0x81, 0x0F, a.AprsStepSel);
    io.byte(0x82, a.AprsDisTime);
    pathSecond(io, a);
    io.word(0xA6, a.AprsAltitude);
    auto& f = a.AprsRxFilter;
    io.bits(0xA8, {{0, 1, f[0]}, {1, 1, f[1]}, {2, 1, f[2]}, {3, 1, f[3]}, {4, 1, f[4]}, {5, 1, f[5]},
                   {6, 1, f[6]}, {7, 1, f[7]}});
    io.readMasked(0xA9, 0x01, f[8]);
    io.byte(0xAA, a.AnaAprsBandwidth);
    io.byte(0xAB, a.AprsAltUnit);
    for (std::uint32_t i = 0; i < 8; ++i)
        bcdFrequency(io, 0xAC + 4 * i, a.AnaAprsFreq[i]);
}

template <class IO>
void callEntry(IO& io, AprsCallEntry& e)
{
    io.byte(0, e.Enable);
    io.ansiText(1, 6, 6, e.CallSign);
    io.byte(7, e.SSID);
}

template <class IO, class Context>
void aprsAreas(Context& ctx, APRSData& a)
{
    IO set(ctx, area::AprsSettings.address);
    settings(set, a, ctx.annexGps != 0);
    for (int k = 0; k < static_cast<int>(a.AprsCallList.size()); ++k) {
        IO entry(ctx, area::AprsCallList.address(k));
        callEntry(entry, a.AprsCallList[k]);
    }
    IO beacon(ctx, area::AprsBeacon.address);
    beacon.ansiText(0, 61, 61, a.AprsTxText);
}

} // namespace

void setAprsAreas(EncodeContext& ctx) { aprsAreas<RecordWriter>(ctx, ctx.data.Aprs); }

void getAprsAreas(DecodeContext& ctx) { aprsAreas<RecordReader>(ctx, ctx.data.Aprs); }

void fitAprsAreas(FitContext& ctx) { aprsAreas<RecordFitter>(ctx, ctx.data.Aprs); }

} // namespace qm
