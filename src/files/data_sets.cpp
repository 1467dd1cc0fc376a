/*
 * Moves a whole code plug between the working set and the file-image set. getCurAllData stamps the
 * working header with the model, the hardware text and the current band code, then copies every
 * list into the file image. setCurAllData selects the band the file-image header names, copies the
 * lists back, takes the APRS altitude unit and clears KeySet on every AES and ARC4 key of the
 * working set.
 */
#include "files/data_sets.h"

namespace qm {
namespace {

// Every list and record of the code plug, the global record with its header
// included. The position zones stay with their own set.
void copyLists(const DataSet& from, DataSet& to)
{
    to.Globe = from.Globe;
    to.Channels = from.Channels;
    to.RadioIDs = from.RadioIDs;
    to.Zones = from.Zones;
    to.ScanLists = from.ScanLists;
    to.AddressBook = from.AddressBook;
    to.Contacts = from.Contacts;
    to.RxContacts = from.RxContacts;
    to.Legacy44 = from.Legacy44;
    to.Sms = from.Sms;
    to.FM = from.FM;
    to.Legacy52 = from.Legacy52;
    to.LegacyBlobs = from.LegacyBlobs;
    to.LegacyBlobBytes = from.LegacyBlobBytes;
    to.GroupLists = from.GroupLists;
    to.CodePairs = from.CodePairs;
    to.AutoRepFreqs = from.AutoRepFreqs;
    to.Tone2Decode = from.Tone2Decode;
    to.ToneTips = from.ToneTips;
    to.GpsExampleText = from.GpsExampleText;
    to.Aprs = from.Aprs;
    to.RoamChannels = from.RoamChannels;
    to.RoamZones = from.RoamZones;
    to.OptionEx = from.OptionEx;
    to.TxAlias = from.TxAlias;
    to.AesKeys = from.AesKeys;
    to.Arc4Keys = from.Arc4Keys;
}

} // namespace

void getCurAllData(ProgramContext& ctx)
{
    FileHead& head = ctx.working->Globe.Head;
    head.Model.assign(u"K414T");
    head.Version.assign(u"V101");
    head.Band = ctx.band.BandCode;
    copyLists(*ctx.working, *ctx.fileImage);
}

bool setCurAllData(ProgramContext& ctx)
{
    const FileHead& head = ctx.fileImage->Globe.Head;
    // selectBand runs on a copy of the band state. ctx.band and the working set change only after
    // it succeeds, so a band it refuses leaves both as they were.
    BandState band = ctx.band;
    if (!selectBand(band, head.Band))
        return false;
    band.ModelName = head.Model.text();
    ctx.band = std::move(band);

    copyLists(*ctx.fileImage, *ctx.working);
    ctx.highunit = ctx.working->Aprs.AprsAltUnit;
    for (auto& key : ctx.working->AesKeys)
        key.KeySet = 0;
    for (auto& key : ctx.working->Arc4Keys)
        key.KeySet = 0;
    return true;
}

} // namespace qm
