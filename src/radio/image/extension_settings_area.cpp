/*
 * Maps the extension settings area onto the talker alias data, the extension options and tone
 * tunes 4 and 5, offset by offset. The field walk is a template over the IO object, so a writer, a
 * reader and a fitter visit the same offsets in the same order, and a field moved in the walk
 * moves for all three. The second auto-repeater frequencies go through a local copy that the IO
 * can read, write or adjust in place, and that copy is then stored back into the option data.
 */
#include "radio/image/extension_settings_area.h"

#include "radio/image/radio_areas.h"
#include "radio/image/record_io.h"

namespace qm {

namespace {

// The highest frequencies (MHz) a reader takes for the second auto-repeater
// set: VHF minimum and maximum, then UHF.
constexpr double VhfLimit = 260;
constexpr double UhfLimit = 481;

// Frequency k of the second auto-repeater set. It lives in option bytes
// and goes back there after the walk (as it was, after a writer).
template <class IO>
void autoRepFreqB(IO& io, std::uint32_t offset, double upperLimit, OptionDataEx& ex, int k)
{
    // The copy is needed because the IO takes the frequency by reference while the option data
    // hands it out by value; after a reader the copy holds the decoded frequency, after a fitter
    // the adjusted one.
    double mhz = ex.autoRepFreqB(k);
    io.extensionFrequency(offset, upperLimit, mhz);
    ex.setAutoRepFreqB(k, mhz);
}

template <class IO>
void extensionSettings(IO& io, TxAliasData& a, OptionDataEx& ex, OptionToneTips& tips)
{
    io.byte(0x00, a.SctTxTalkAliasEn);
    io.byte(0x01, a.SctTxTalkAliasKind);
    // The name fills bytes 0x02 to 0x1C, since 0x02 plus 27 is 0x1D, so the single zero byte
    // follows it directly.
    io.text(0x02, 27, 27, a.ExTxTalkAliasName);
    io.zeros(0x1D, 1);
    io.byte(0x1E, a.SctRxTalkAliasDis);
    io.byte(0x1F, a.SctTalkAliasForm);
    io.byte(0x20, ex.WorkModeB());
    io.byte(0x21, ex.BtPttHold());
    io.listIndex(0x22, 255, 249, ex.VhfAutoRepB());
    io.listIndex(0x23, 255, 249, ex.UhfAutoRepB());
    autoRepFreqB(io, 0x24, VhfLimit, ex, 0);
    autoRepFreqB(io, 0x28, VhfLimit, ex, 1);
    autoRepFreqB(io, 0x2C, UhfLimit, ex, 2);
    autoRepFreqB(io, 0x30, UhfLimit, ex, 3);
    io.byte(0x34, ex.BtSleepTime());
    io.byte(0x35, ex.GpsMode());
    io.clampedOnRead(0x36, 1, 100, ex.SteTime());
    io.byte(0x37, ex.DialGroupHold());
    io.byte(0x38, ex.DialPrivateHold());
    io.byte(0x39, ex.ChanNameColourB());
    io.byte(0x3A, ex.EncryptionType());
    io.byte(0x3B, ex.TotPredict());
    io.byte(0x3C, ex.TxPowAgc());
    io.byte(0x3D, ex.ZoneNameColourA());
    io.byte(0x3E, ex.ZoneNameColourB());
    io.byte(0x3F, ex.AutoShutdownType());
    io.byte(0x40, ex.ChanInfoDisSet());
    io.byte(0x41, ex.AnaIdleTone());
    io.byte(0x42, ex.DateDisFormat());
    io.byte(0x43, ex.AnaMicGain());
    io.byte(0x44, ex.GpsOptionB());
    // Each tone tune takes 20 bytes: 0x46 plus 20 is 0x5A, and 0x5A plus 20 is 0x6E, where the
    // preamble byte sits; byte 0x45 is not visited by this walk.
    io.toneTips(0x46, tips.ToneTip4);
    io.toneTips(0x5A, tips.ToneTip5);
    // For example, a preamble time of 5 goes out as byte 7.
    io.offsetByte(0x6E, 2, ex.PreWaveTime());
    io.byte(0x6F, ex.LowBandOption());
}

} // namespace

void setExtensionSettingsArea(EncodeContext& ctx)
{
    DataSet& d = ctx.data;
    RecordWriter writer(ctx, area::ExtensionSettings.address);
    extensionSettings(writer, d.TxAlias, d.OptionEx, d.ToneTips);
}

void getExtensionSettingsArea(DecodeContext& ctx)
{
    DataSet& d = ctx.data;
    RecordReader reader(ctx, area::ExtensionSettings.address);
    extensionSettings(reader, d.TxAlias, d.OptionEx, d.ToneTips);
}

void fitExtensionSettingsArea(FitContext& ctx)
{
    DataSet& d = ctx.data;
    // The fitter is built from the ANSI code page alone, with no image address, and works only on
    // the data set.
    RecordFitter fitter(ctx.ansiCodePage);
    extensionSettings(fitter, d.TxAlias, d.OptionEx, d.ToneTips);
}

} // namespace qm
