/*
 * Encodes, decodes and fits the alarm settings through one field layout, the template alarm, which
 * is driven by a writer, a reader or a fitter, so all three share the same offsets. The call
 * target lies in its own area but is addressed from the settings base. The encoder writes from a
 * copy and marks both areas, and the decoder fills a zeroed record before replacing the data set's
 * alarm.
 */
#include "radio/image/alarm_codec.h"

#include "radio/image/radio_areas.h"
#include "radio/image/record_io.h"

namespace qm {

namespace {

// The IO objects are based at the settings address, so the call target's fields are reached
// through this distance to its area.
constexpr std::uint32_t TargetOffset = area::AlarmTarget.address - area::AlarmSettings.address;

template <class IO>
void alarm(IO& io, AlarmData& a)
{
    io.byte(0x00, a.AnaKind);
    io.byte(0x01, a.ToneType);
    io.byte(0x02, a.Tone_ID);
    io.byte(0x03, a.Time);
    io.byte(0x04, a.Tx_Time);
    io.byte(0x05, a.Rx_Time);
    io.word(0x06, a.AnaChan);
    io.byte(0x08, a.Set);
    io.byte(0x09, a.Cycle);
    io.byte(0x0A, a.DigiKind);
    io.byte(0x0B, a.Digi_Time);
    io.byte(0x0C, a.Digi_Tx_Time);
    io.byte(0x0D, a.Digi_Rx_Time);
    io.word(0x0E, a.DigiChan);
    io.byte(0x10, a.Digi_Set);
    io.byte(0x11, a.Digi_Cycle);
    io.byte(0x12, a.AloneTime);
    io.byte(0x13, a.AloneProTime);
    io.byte(0x14, a.AloneAck);
    io.byte(0x15, a.DigiAlarmRevEn);
    ContactData& target = a.CallTarget;
    io.byte(TargetOffset + 0x00, target.Call_Type);
    io.text(TargetOffset + 0x01, 18, 18, target.Name);
    io.text(TargetOffset + 0x13, 16, 16, target.City);
    io.number(TargetOffset + 0x23, 4, target.Code);
    io.lowBits(TargetOffset + 0x27, 0x0F, target.Ring);
}

} // namespace

void setCommDataByAlarm(EncodeContext& ctx)
{
    // Works on a copy, so nothing the writer does to the fields reaches the data set.
    AlarmData a = ctx.data.Globe.Alarm;
    RecordWriter writer(ctx, area::AlarmSettings.address);
    alarm(writer, a);
    ctx.marker.markArea(BlockArea::Alarm, area::AlarmSettings.address, area::AlarmSettings.length);
    ctx.marker.markArea(BlockArea::Alarm, area::AlarmTarget.address, area::AlarmTarget.length);
}

void getAlarmFromCommData(DecodeContext& ctx)
{
    // Only the settings area is reported as the read position, with -1 as its index.
    ctx.position.areas(-1, {{area::AlarmSettings.address, area::AlarmSettings.length}});
    // Starts from a zeroed record, so any field the layout does not read comes back empty.
    AlarmData a{};
    RecordReader reader(ctx, area::AlarmSettings.address);
    alarm(reader, a);
    ctx.data.Globe.Alarm = a;
}

void fitAlarm(FitContext& ctx)
{
    RecordFitter fitter(ctx.ansiCodePage);
    alarm(fitter, ctx.data.Globe.Alarm);
}

} // namespace qm
