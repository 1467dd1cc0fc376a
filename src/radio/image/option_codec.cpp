/*
 * Encodes, decodes and fits the general options by calling the main and extension settings, APRS
 * and roaming codecs in a fixed order. It adds its own layouts for the power-on texts, password
 * and GPS example text. Each layout is one template used by the writer, the reader and the fitter,
 * so its offsets are stated once.
 */
#include "radio/image/option_codec.h"

#include "radio/image/aprs_codec.h"
#include "radio/image/extension_settings_area.h"
#include "radio/image/main_settings_area.h"
#include "radio/image/radio_areas.h"
#include "radio/image/record_io.h"
#include "radio/image/roaming_codec.h"

namespace qm {

namespace {

// The two power-on texts (14 characters in 16 bytes) and the password.
template <class IO>
void powerOnTexts(IO& io, OptionData& o)
{
    // Byte offsets within the 48-byte power-on stretch: two 16-byte texts, then an 8-byte password
    // ending at 0x28.
    io.ansiText(0x00, 16, 14, o.Start_Char);
    io.ansiText(0x10, 16, 14, o.Start_Char2);
    io.ansiText(0x20, 8, 8, o.Password_Char, {.end = TextEnd::Nul});
}

// The GPS example text: 32 characters and a 0.
template <class IO>
void gpsExample(IO& io, FixedText<32>& t)
{
    io.ansiText(0, 33, 32, t, {.end = TextEnd::Nul});
}

} // namespace

void setCommDataByOption(EncodeContext& ctx)
{
    setMainSettingsArea(ctx);
    setExtensionSettingsArea(ctx);
    // A copy, so the power-on writer works on its own OptionData and the data set is not touched
    // through it.
    OptionData main = ctx.data.Globe.Option;
    RecordWriter texts(ctx, area::PowerOnTexts.address);
    powerOnTexts(texts, main);
    RecordWriter gps(ctx, area::GpsExample.address);
    gpsExample(gps, ctx.data.GpsExampleText);

    // Asked once, and both marking rounds use the answer. The first round runs before the APRS and
    // roaming encoders, so if one of them throws, the areas above are already marked.
    const bool marks = ctx.marker.checkBlockWrite(BlockArea::Options);
    if (marks) {
        // The position zone table is marked here too; its own encoder writes it.
        for (const auto& s : {area::MainSettings, area::PowerOnTexts, area::GpsExample, area::ExtensionSettings,
                              area::PositionZoneTable})
            ctx.marker.markWriteUnits(s.address, s.length);
    }
    setAprsAreas(ctx);
    setRoamingTables(ctx);
    if (marks) {
        for (const auto& s : {area::AprsSettings, area::AprsBeacon, area::RoamChannelInUse, area::RoamZoneInUse,
                              area::AprsCallListArea})
            ctx.marker.markWriteUnits(s.address, s.length);
    }
}

void getOptionFromCommData(DecodeContext& ctx)
{
    ctx.position.areas(-1, {{area::MainSettings.address, area::MainSettings.length}});
    getMainSettingsArea(ctx);
    getExtensionSettingsArea(ctx);
    RecordReader texts(ctx, area::PowerOnTexts.address);
    powerOnTexts(texts, ctx.data.Globe.Option);
    RecordReader gps(ctx, area::GpsExample.address);
    gpsExample(gps, ctx.data.GpsExampleText);
    getAprsAreas(ctx);
    getRoamingTables(ctx);
}

void fitOptions(FitContext& ctx)
{
    fitMainSettingsArea(ctx);
    fitExtensionSettingsArea(ctx);
    RecordFitter fitter(ctx.ansiCodePage);
    powerOnTexts(fitter, ctx.data.Globe.Option);
    gpsExample(fitter, ctx.data.GpsExampleText);
    fitAprsAreas(ctx);
    fitRoamingTables(ctx);
}

} // namespace qm
