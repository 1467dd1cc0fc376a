#include "radio/image/whole_image.h"

#include "codeplug/data_parts.h"
#include "codeplug/member_repair.h"
#include "program/loaded_values.h"
#include "radio/image/address_book_codec.h"
#include "radio/image/alarm_codec.h"
#include "radio/image/channel_codec.h"
#include "radio/image/contact_codec.h"
#include "radio/image/dtmf_codec.h"
#include "radio/image/five_tone_codec.h"
#include "radio/image/fm_codec.h"
#include "radio/image/group_list_codec.h"
#include "radio/image/key_codec.h"
#include "radio/image/one_key_codec.h"
#include "radio/image/option_codec.h"
#include "radio/image/position_zone_codec.h"
#include "radio/image/radio_id_codec.h"
#include "radio/image/scan_list_codec.h"
#include "radio/image/sms_codec.h"
#include "radio/image/two_tone_codec.h"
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

// One codec of a record kind: the name its error message starts with, the
// procedure and the choice it belongs to. Some codecs share a message name.
// A decoder also names the parts of the data set it reads or writes: a
// decode copies only those into its scratch set and commits only those. A
// decoder that runs whatever the choice uses parts with "Other Data" and
// contactListParts with the contact list. Unnamed, they are the whole set.
template <class Context>
struct CodecStep {
    std::u16string_view name;
    void (*run)(Context&);
    Runs runs;
    DataParts parts = DataParts::all();
    DataParts contactListParts = DataParts::all();
};

// Repeated zone and scan list members removed after the decode of the lists.
void checkZoneScanMembers(DecodeContext& ctx) { checkZoneScanMembers(ctx.data); }

// The radio's order of encoding; the contacts last, whatever the choice.
constexpr CodecStep<EncodeContext> Encoders[] = {
    {u"SetCommDataByChannel", setCommDataByChannel, Runs::WithOtherData},
    {u"FixZoneValid", fixZoneValid, Runs::WithOtherData},
    {u"SetCommDataByPerson", setCommDataByPerson, Runs::WithOtherData},
    {u"SetCommDataByZone", setCommDataByZone, Runs::WithOtherData},
    {u"SetCommDataByCB", setCommDataByCB, Runs::WithOtherData},
    {u"SetCommDataByPreSMS", setCommDataByPreSMS, Runs::WithOtherData},
    {u"SetCommDataByFM", setCommDataByFM, Runs::WithOtherData},
    {u"SetCommDataByOption", setCommDataByOption, Runs::WithOtherData},
    {u"SetCommDataBy5Tone", setCommDataBy5Tone, Runs::WithOtherData},
    {u"SetCommDataBy2Tone", setCommDataBy2Tone, Runs::WithOtherData},
    {u"SetCommDataByDTMF", setCommDataByDTMF, Runs::WithOtherData},
    {u"SetCommDataByScan", setCommDataByScan, Runs::WithOtherData},
    {u"SetCommDataByAlarm", setCommDataByAlarm, Runs::WithOtherData},
    {u"SetCommDataByOneKey", setCommDataByOneKey, Runs::WithOtherData},
    {u"SetCommDataByGCall", setCommDataByGCall, Runs::WithOtherData},
    {u"SetCommDataByEMG_Code", setCommDataByAESKey, Runs::WithOtherData},
    {u"SetCommDataByAutoRepFreqs", setCommDataByAutoRepFreqs, Runs::WithOtherData},
    {u"SetCommDataByEMG_Code", setCommDataByEMG_Code, Runs::WithOtherData},
    {u"SetCommDataByEMG_Code", setCommDataByZoneBars, Runs::WithOtherData},
    {u"SetCommDataByEMG_Code", setCommDataByARC4Key, Runs::WithOtherData},
    {u"SetCommDataByContact", setCommDataByContact, Runs::Always},
};

// The radio's order of decoding: the channels before anything that refers
// to channels; the contacts after the lists whose contact references they
// resolve; the repeated members removed after the code pairs; the ARC4 keys
// last.
constexpr CodecStep<DecodeContext> Decoders[] = {
    {u"GetFreFromCommData", getFreFromCommData, Runs::WithOtherData, {DataPart::Channels}},
    {u"GetPersonFromCommData", getPersonFromCommData, Runs::WithOtherData, {DataPart::RadioIDs}},
    {u"GetZoneFromCommData", getZoneFromCommData, Runs::WithOtherData, {DataPart::Zones}},
    {u"GetCBFromCommData", getCBFromCommData, Runs::WithOtherData, {DataPart::AddressBook}},
    {u"GetOneKeyFromCommData", getOneKeyFromCommData, Runs::WithOtherData, {DataPart::Globe}},
    {u"GetGCallFromCommData", getGCallFromCommData, Runs::WithOtherData, {DataPart::GroupLists}},
    // The contacts with the channels, one-touch keys and group lists that
    // refer to them; the received contacts.
    {u"GetContactFromCommData", getContactFromCommData, Runs::Always,
     {DataPart::Contacts, DataPart::Channels, DataPart::Globe, DataPart::GroupLists}, {DataPart::RxContacts}},
    {u"GetPreSMSFromCommData", getPreSMSFromCommData, Runs::WithOtherData, {DataPart::Sms}},
    {u"GetFMFromCommData", getFMFromCommData, Runs::WithOtherData, {DataPart::FM}},
    // The options with the areas that travel with them.
    {u"GetOptionFromCommData", getOptionFromCommData, Runs::WithOtherData,
     {DataPart::Globe, DataPart::OptionEx, DataPart::ToneTips, DataPart::TxAlias, DataPart::GpsExampleText,
      DataPart::Aprs, DataPart::RoamChannels, DataPart::RoamZones}},
    {u"Get5ToneFromCommData", get5ToneFromCommData, Runs::WithOtherData, {DataPart::Globe}},
    {u"Get2ToneFromCommData", get2ToneFromCommData, Runs::WithOtherData, {DataPart::Globe, DataPart::Tone2Decode}},
    {u"GetDTMFFromCommData", getDTMFFromCommData, Runs::WithOtherData, {DataPart::Globe}},
    {u"GetScanFromCommData", getScanFromCommData, Runs::WithOtherData, {DataPart::ScanLists}},
    {u"GetAlarmFromCommData", getAlarmFromCommData, Runs::WithOtherData, {DataPart::Globe}},
    {u"GetEMG_CodeFromCommData", getAESKeyFromCommData, Runs::WithOtherData, {DataPart::AesKeys}},
    {u"GetAutoRepFreqsFromCommData", getAutoRepFreqsFromCommData, Runs::WithOtherData, {DataPart::AutoRepFreqs}},
    {u"GetEMG_CodeFromCommData", getZoneBarsFromCommData, Runs::WithOtherData, {DataPart::PositionZones}},
    {u"GetEMG_CodeFromCommData", getEMG_CodeFromCommData, Runs::WithOtherData, {DataPart::CodePairs}},
    {u"CheckZoneScanMembers", checkZoneScanMembers, Runs::WithOtherData, {DataPart::Zones, DataPart::ScanLists}},
    {u"GetEMG_CodeFromCommData", getARC4KeyFromCommData, Runs::WithOtherData, {DataPart::Arc4Keys}},
};

// Each encoder's fit of the values it writes into the range it accepts.
constexpr void (*Fitters[])(FitContext&) = {
    fitChannels,      fitRadioIds, fitZones,  fitAddressBook,   fitPreparedSms,   fitFm,
    fitOptions,       fit5Tone,    fit2Tone,  fitDtmf,          fitScanLists,     fitAlarm,
    fitOneKeys,       fitKeys,     fitAutoRepFreqs, fitPositionZones, fitContacts,
};

bool chosen(Runs runs, const TransferObjSel& sel) { return runs == Runs::Always || isChosen(sel, ObjOtherData); }

// The parts of the data set that the chosen decoders read or write.
DataParts decodedParts(const TransferObjSel& sel)
{
    DataParts parts;
    for (const auto& step : Decoders) {
        if (!chosen(step.runs, sel))
            continue;
        if (step.runs == Runs::WithOtherData || isChosen(sel, ObjOtherData))
            parts = parts | step.parts;
        if (step.runs == Runs::Always && isChosen(sel, ObjContactList))
            parts = parts | step.contactListParts;
    }
    return parts;
}

} // namespace

void prepareListData(EncodeContext& ctx)
{
    ctx.contactKeys = prepareContactLists(ctx.data, ctx.sel);
    packAddressBook(ctx.data.AddressBook);
}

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

void fitToImage(DataSet& data, int ansiCodePage)
{
    FitContext ctx{data, ansiCodePage};
    for (auto fit : Fitters)
        fit(ctx);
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
    DataParts parts = decodedParts(sel);
    std::unique_ptr<DataSet> scratch = scratchWith(*ctx.working, parts);
    DecodeContext dc{*scratch, image, codePage, ctx.ansiCodePage, ui, sel, commLog};
    dc.annexGps = ctx.settings.extendedOptions[ExtGps];
    if (!getAllFromCommData(dc))
        return false;
    FittedFields fitted = fitReadData(*scratch, ctx.ansiCodePage, parts);
    ctx.band = std::move(band);
    commitScratch(ctx.working, std::move(scratch), parts);
    showFittedFields(ctx, ui, fitted);
    return true;
}

bool encodeForWrite(const ProgramContext& ctx, const BlockMarkingState& marking, DataSet& data, RadioImage& image,
                    UnitMarks marks, const TransferObjSel& sel, int codePage, UserInterface& ui, EncodeProgress* progress,
                    AutoTestSummary* summary)
{
    BlockMarker marker(std::move(marks), marking);
    EncodeContext ec{data, image, marker, codePage, ui, sel, progress};
    ec.ansiCodePage = ctx.ansiCodePage;
    ec.annexGps = ctx.settings.extendedOptions[ExtGps];
    ec.summary = summary;
    return setCommDataByAll(ec);
}

} // namespace qm
