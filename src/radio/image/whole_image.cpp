#include "radio/image/whole_image.h"

#include "radio/image/address_book_codec.h"
#include "radio/image/channel_codec.h"
#include "radio/image/fm_codec.h"
#include "radio/image/radio_id_codec.h"
#include "radio/image/sms_codec.h"
#include "radio/image/zone_codec.h"

#include <exception>
#include <memory>
#include <utility>

namespace qm {

namespace {

// Which transfer choice a codec belongs to.
enum class Runs {
    WithOtherData,  // only when "Other Data" is chosen
    Always,         // tests its own parts of the choice
};

// One codec of a record kind: its name (the start of its error message),
// the procedure and the choice it belongs to.
template <class Context>
struct CodecStep {
    std::u16string_view name;
    void (*run)(Context&);
    Runs runs;
};

// The radio's order of encoding.
constexpr CodecStep<EncodeContext> Encoders[] = {
    {u"SetCommDataByChannel", setCommDataByChannel, Runs::WithOtherData},
    {u"FixZoneValid", fixZoneValid, Runs::WithOtherData},
    {u"SetCommDataByPerson", setCommDataByPerson, Runs::WithOtherData},
    {u"SetCommDataByZone", setCommDataByZone, Runs::WithOtherData},
    {u"SetCommDataByCB", setCommDataByCB, Runs::WithOtherData},
    {u"SetCommDataByPreSMS", setCommDataByPreSMS, Runs::WithOtherData},
    {u"SetCommDataByFM", setCommDataByFM, Runs::WithOtherData},
};

// The radio's order of decoding: the channels before anything that refers
// to channels, the contacts after everything that refers to contacts.
constexpr CodecStep<DecodeContext> Decoders[] = {
    {u"GetFreFromCommData", getFreFromCommData, Runs::WithOtherData},
    {u"GetPersonFromCommData", getPersonFromCommData, Runs::WithOtherData},
    {u"GetZoneFromCommData", getZoneFromCommData, Runs::WithOtherData},
    {u"GetCBFromCommData", getCBFromCommData, Runs::WithOtherData},
    {u"GetPreSMSFromCommData", getPreSMSFromCommData, Runs::WithOtherData},
    {u"GetFMFromCommData", getFMFromCommData, Runs::WithOtherData},
};

bool chosen(Runs runs, const TransferObjSel& sel) { return runs == Runs::Always || isChosen(sel, ObjOtherData); }

} // namespace

void prepareListData(EncodeContext& ctx) { packAddressBook(ctx.data.AddressBook); }

bool setCommDataByAll(EncodeContext& ctx)
{
    bool ok = true;
    prepareListData(ctx);
    for (const auto& step : Encoders) {
        if (!chosen(step.runs, ctx.sel))
            continue;
        try {
            step.run(ctx);
        } catch (const std::exception&) {
            ok = false;
            ctx.ui.message(std::u16string(step.name) + u"Error");
        }
    }
    return ok;
}

bool getAllFromCommData(DecodeContext& ctx)
{
    for (const auto& step : Decoders) {
        if (!chosen(step.runs, ctx.sel))
            continue;
        try {
            step.run(ctx);
        } catch (const std::exception&) {
            ctx.ui.message(std::u16string(step.name) + u"_Error:" + describeDecodePosition(ctx.image, ctx.position));
            return false;
        }
    }
    return true;
}

bool getModel(BandState& band, const RadioBand& radio)
{
    BandLimits limits;
    if (!getBandFreRange(radio.text, limits))
        return false;
    band.BandText = radio.text;
    band.BandCode = radio.code;
    band.Limits = limits;
    return true;
}

bool decodeRadioRead(ProgramContext& ctx, const RadioImage& image, const RadioBand& radio, const TransferObjSel& sel,
                     int codePage, UserInterface& ui, CommLog* commLog)
{
    BandState band = ctx.band;
    if (!getModel(band, radio)) {
        ui.message(u"GetModel_Error");
        return false;
    }
    auto scratch = std::make_unique<DataSet>(*ctx.working);
    DecodeContext dc{*scratch, image, codePage, ctx.ansiCodePage, ui, sel, commLog};
    if (!getAllFromCommData(dc))
        return false;
    ctx.band = std::move(band);
    // Into the same data set, so that whoever holds it sees the radio's data.
    *ctx.working = std::move(*scratch);
    return true;
}

bool encodeForWrite(const ProgramContext& ctx, DataSet& data, RadioImage& image, UnitMarks marks,
                    const TransferObjSel& sel, int codePage, UserInterface& ui)
{
    BlockMarker marker(std::move(marks), ctx.blockMarking);
    EncodeContext ec{data, image, marker, codePage, ui, sel};
    return setCommDataByAll(ec);
}

} // namespace qm
