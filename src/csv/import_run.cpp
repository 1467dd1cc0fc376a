/*
 * Clears the import copies kind by kind and resets the state of a run. Each clearing function puts
 * every record of one kind's copy into an unused state. The Clearing table picks the function by
 * kind index, so its entries must stay in list-kind order. clearList runs that function, empties
 * the kind's reference records and counts the clearing. resetCopies first takes the parts that no
 * clearing touches from the working data set, then clears every kind.
 */
#include "csv/import_run.h"

#include "codeplug/empty_records.h"
#include "codeplug/list_type.h"
#include "codeplug/unique_names.h"
#include "csv/relink/import_conflicts.h"
#include "program/program_context.h"

namespace qm::csv {
namespace {

using empty_slot::blank;

// Channels: the default channel of each number, not in use, named as a new
// channel would be; one name index serves the whole list.
void clearChannels(ImportRun& run)
{
    const ProgramContext& ctx = run.context;
    // Built over the working data set's channel list, not over the copy being cleared.
    NameIndex names(*ctx.working, LtChannels);
    const std::u16string templateName = ctx.defaultChannel.Name.text();
    const double middle = ctx.band.Limits.rxMid(0);
    empty_slot::all(run.copies().Channels, [&](ChannelData& ch, int i) {
        // Starting from a full copy of the default channel, every field not set below keeps the
        // default's value.
        ch = ctx.defaultChannel;
        ch.ID = static_cast<std::int16_t>(i + 1);
        ch.Valid = 0;
        ch.RX_Fre = middle;
        ch.Name.assignWithNul(names.uniqueName(i, templateName, 16, ctx.ansiCodePage));
        // Both reference indexes become -1, replacing whatever the default channel held.
        ch.PendingContactRef = -1;
        ch.AuxRef = -1;
    });
}

void clearRadioIds(ImportRun& run) { empty_slot::all(run.copies().RadioIDs, empty_slot::radioId<PersonData>); }
void clearZones(ImportRun& run) { empty_slot::all(run.copies().Zones, empty_slot::zone); }

void clearScanLists(ImportRun& run)
{
    empty_slot::all(run.copies().ScanLists, [](ScanData& s, int i) {
        s.ID = static_cast<std::int16_t>(i + 1);
        s.Valid = 0;
        s.CHs = 0;
        s.CH_Index.fill(-1);
        blank(s.Name);
    });
}

void clearAddressBook(ImportRun& run)
{
    empty_slot::all(run.copies().AddressBook, [](CBData& e, int i) {
        e.ID = static_cast<std::int16_t>(i + 1);
        e.Valid = 0;
        blank(e.CallID);
        e.Num = 0;
        blank(e.CBName);
    });
}

void clearContact(ContactData& c, int i)
{
    c.ID = i + 1;
    c.Valid = 0;
    c.Call_Type = 0;
    // Code follows the index as well, so record 4 of either contact list is cleared to ID 5 and
    // Code 5.
    c.Code = i + 1;
    c.Ring = 0;
    c.Name.setNul();
    c.City.setNul();
    c.CallSign.setNul();
    c.Prov.setNul();
    c.Country.setNul();
    c.Remarks.setNul();
}

void clearContacts(ImportRun& run) { empty_slot::all(run.copies().Contacts, clearContact); }
void clearIdDatabase(ImportRun& run) { empty_slot::all(run.copies().RxContacts, clearContact); }
void clearSms(ImportRun& run) { empty_slot::all(run.copies().preparedSms(), empty_slot::preparedSms); }

void clearFmChannels(ImportRun& run)
{
    auto& fm = run.copies().FM;
    // Only indexes below FmVfo are cleared, each with its index passed on.
    for (int i = 0; i < FmVfo; ++i)
        empty_slot::fm(fm[static_cast<std::size_t>(i)], i);
}

void clearGroupLists(ImportRun& run) { empty_slot::all(run.copies().GroupLists, empty_slot::groupList); }

void clearFiveToneIds(ImportRun& run)
{
    empty_slot::all(run.copies().Globe.Tone5.Info, [](Tone5EncodeEntry& e, int i) {
        empty_slot::tone5Encode(e, i);
        blank(e.ToneShow);
    });
}

void clearTwoToneIds(ImportRun& run) { empty_slot::all(run.copies().Globe.Tone2.Inf, empty_slot::tone2Encode); }

void clearDtmfIds(ImportRun& run)
{
    empty_slot::all(run.copies().Globe.DTMF.EncInfo, [](DTMFCodeEntry& e, int) {
        blank(e.Code);
        e.Length = 0;
    });
}

void clearQuickCalls(ImportRun& run)
{
    empty_slot::all(run.copies().Globe.OneKey.Q_Call, [](QuickCallEntry& q, int) { q = QuickCallEntry{0, 0}; });
}

void clearStateTexts(ImportRun& run) { empty_slot::all(run.copies().Globe.OneKey.S_Content, empty_slot::stateText); }

void clearOneTouchKeys(ImportRun& run) { empty_slot::all(run.copies().Globe.OneKey.OneKeys, empty_slot::oneKey); }

void clearRepeaterOffsets(ImportRun& run) { run.copies().AutoRepFreqs.fill(0.0); }
void clearRoamChannels(ImportRun& run)
{
    // Only the Valid flag is cleared; the other fields of each roaming channel stay as they were.
    empty_slot::all(run.copies().RoamChannels, [](Wander_CHData& c, int) { c.Valid = 0; });
}

void clearRoamZones(ImportRun& run)
{
    empty_slot::all(run.copies().RoamZones, [](RomaZoneData& z, int i) {
        z.ID = static_cast<std::int16_t>(i + 1);
        z.Valid = 0;
        z.RomaCH_Count = 0;
        blank(z.Name);
        z.RomaCH_Index.fill(-1);
    });
}

// Kinds 19 to 22 map here, so their copies stay as they are, though clearList still counts each
// clearing.
void keepAsIs(ImportRun&) {}

// What each kind's copy becomes when the kind's file is recognised.
constexpr std::array<void (*)(ImportRun&), ListKindCount> Clearing = {
    clearChannels,     clearRadioIds,     clearZones,        clearScanLists,   clearAddressBook,
    clearContacts,     clearSms,          clearFmChannels,   clearGroupLists,  clearFiveToneIds,
    clearTwoToneIds,   clearDtmfIds,      clearQuickCalls,   clearStateTexts,  clearOneTouchKeys,
    clearIdDatabase,   clearRepeaterOffsets, clearRoamChannels, clearRoamZones, keepAsIs,
    keepAsIs,          keepAsIs,          keepAsIs,
};

} // namespace

// copies_ owns a fresh data set from makeDataSet; nothing is taken from the working data set until
// resetCopies.
ImportRun::ImportRun(ProgramContext& ctx, const LangTexts& texts, UserInterface& ui, ImportSeams seams)
    : context(ctx), texts(texts), ui(ui), seams(std::move(seams)), copies_(makeDataSet())
{
}

ImportRun::~ImportRun() = default;

void ImportRun::start()
{
    // start leaves the copies, their reference records and the clearings counts untouched; those
    // change only through resetCopies and clearList.
    importedKinds.fill(false);
    answers = {};
    conflicts.clear();
    conflictCheck.reset();
    // Any positive setting turns the option on; zero or a negative value leaves it off.
    sameName = context.settings.user.sameName > 0;
}

void ImportRun::resetCopies()
{
    const DataSet& working = *context.working;
    // These are taken before the clearings because no clearing function covers these four parts,
    // so they would otherwise keep whatever the copies last held.
    copies_->Aprs = working.Aprs;
    copies_->PositionZones = working.PositionZones;
    copies_->AesKeys = working.AesKeys;
    copies_->Arc4Keys = working.Arc4Keys;
    // Every kind is cleared, so each kind's clearings count rises by one.
    for (int kind = 0; kind < ListKindCount; ++kind)
        clearList(kind);
}

void ImportRun::clearList(int kind)
{
    // A kind outside the list kinds is ignored, and no clearing is counted.
    if (!isListKind(kind))
        return;
    Clearing[static_cast<std::size_t>(kind)](*this);
    refs.clear(kind);
    // The count rises after both clearings, even for kinds 19 to 22, whose copies stay as they
    // are.
    ++clearings[static_cast<std::size_t>(kind)];
}

} // namespace qm::csv
