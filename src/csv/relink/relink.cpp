/*
 * Re-links references after an import has replaced some lists. relinkImportedLists works on a copy
 * of the working data set, and a Relink runs four phases on it in a fixed order. captureAll saves
 * by name, and for channels also by frequency, the references held by lists that were not
 * imported, while the old targets still exist. commitAll copies the imported kinds from the run's
 * copies, saving the affected settings references just before each replacement. completeAll links
 * imported group lists and restores friend marks. resolveAll builds indexes over the new lists and
 * writes indexes back from the saved names. The finished copy then replaces the working set.
 */
#include "csv/relink/relink.h"

#include "codeplug/fixed_text.h"
#include "codeplug/grid_cells.h"
#include "codeplug/lookups.h"
#include "codeplug/member_repair.h"
#include "codeplug/reference_checks.h"
#include "csv/import_run.h"
#include "csv/relink/list_indexes.h"
#include "platform/number_text.h"
#include "program/loaded_values.h"
#include "program/program_context.h"

#include <algorithm>
#include <optional>
#include <unordered_set>

namespace qm::csv {
namespace {

constexpr auto NoneText = langKey(20089);
constexpr auto NoRoamZoneText = langKey(20050);
constexpr auto NoKeyTargetText = langKey(30350);
// The trailing blank is part of the key target text. quickCallNumber matches the prefix without
// it.
constexpr std::u16string_view QuickCallText = u"QuickCall ";
constexpr int QuickCallCount = 4;

// The settings' references into lists an import replaces, saved by name
// (and frequency) just before the list is replaced.
struct SavedSettingsRefs {
    std::u16string AnaChanName, DigiChanName;
    double AnaChanRx = 0, AnaChanTx = 0, DigiChanRx = 0, DigiChanTx = 0;
    std::u16string WorkZone1Name, WorkZone2Name;
    double UhfAutoRepValue = 0, VhfAutoRepValue = 0;
};

// A received contact as the friend marks know it.
std::u16string friendKey(const ContactData& c)
{
    // Name, Code and call sign joined as IndexKey parts, so two contacts match only when all three
    // are equal.
    IndexKey key(rtrimNullView(c.Name.raw()));
    key.with(c.Code).with(rtrimNullView(c.CallSign.raw()));
    return key.text();
}

// Only contacts in use with call type 0 carry or receive friend marks.
bool canBeFriend(const ContactData& c) { return inUse(c.Valid) && c.Call_Type == 0; }

// Whether the member already stands among the first count members.
template <class M, std::size_t N>
bool amongFirst(const std::array<M, N>& members, int count, M member)
{
    // A linear scan of the filled slots, used to keep a member from being linked twice.
    return std::find(members.begin(), members.begin() + count, member) != members.begin() + count;
}

class Relink {
public:
    // refs_ is the run's own reference store. Capture writes only the kinds not imported, so the
    // entries of imported kinds stay as the run holds them.
    Relink(ImportRun& run, DataSet& data) : run_(run), texts_(run.texts), d_(data), refs_(run.refs) {}

    void captureAll();
    void commitAll();
    void completeAll();
    void resolveAll();

private:
    bool imported(int kind) const { return run_.importedKinds[static_cast<std::size_t>(kind)]; }

    void captureChannel(int i);
    void captureChannels();
    void captureZones();
    void captureScanLists();
    void captureGroupLists();
    void captureKeys();
    void captureRoamZones();

    void commit(int kind);
    void linkGroupMembers(GCallData& list, const GCallImportRefs& refs) const;

    void resolveChannels();
    void resolveZones();
    void resolveScanLists();
    void resolveGroupLists();
    void resolveQuickCalls();
    void resolveKeys();
    void resolveRepeaterOffsets();
    void resolveRoamZones();

    // Zone and scan list members by name (and frequency); the count found.
    template <std::size_t N>
    int linkChannelMembers(std::array<std::int16_t, N>& members, std::span<const std::u16string> names,
                           std::span<const double> rx, std::span<const double> tx) const;
    int zoneMember(const ZoneData& zone, std::u16string_view name, double rx, double tx) const;
    std::int16_t prioritySelection(std::u16string_view name, double rx, double tx) const;

    ImportRun& run_;
    const LangTexts& texts_;
    DataSet& d_;
    ImportRefs& refs_;
    SavedSettingsRefs saved_;
    std::unordered_set<std::u16string> friends_;
    std::optional<ChannelIndex> channels_;
    std::optional<ContactIndex> contacts_;
    std::optional<NamedListIndex> named_;
};

// ---- capture: the references of kinds not imported, by name ----

void Relink::captureAll()
{
    for (int kind = 0; kind < ListKindCount; ++kind) {
        if (imported(kind))
            continue;
        switch (kind) {
        case KindChannels: captureChannels(); break;
        case KindZones: captureZones(); break;
        case KindScanLists: captureScanLists(); break;
        case KindRxGroupLists: captureGroupLists(); break;
        case KindOneTouchKeys: captureKeys(); break;
        case KindRoamingZones: captureRoamZones(); break;
        default: break;
        }
    }
    // A VFO the channel file does not hold stays, and so do its references.
    if (imported(KindChannels)) {
        for (int vfo : {VfoA, VfoB}) {
            if (!inUse(run_.copies().Channels[vfo].Valid))
                captureChannel(vfo);
        }
    }
}

void Relink::captureChannel(int i)
{
    const ChannelData& ch = d_.Channels[i];
    if (!inUse(ch.Valid))
        return;
    PendingChannelRefs& r = refs_.channels[static_cast<std::size_t>(i)];
    // The contact is saved as name, call type and ID, so resolveChannels can find it again in a
    // replaced contact list.
    r.PendingContactName = getContactName(d_, ch.Call_ID);
    r.PendingContactCallType = static_cast<std::int16_t>(getContactCallType(d_, ch.Call_ID));
    r.PendingContactId = getContactID(d_, ch.Call_ID);
    r.PendingRadioIdName = getRadioIDName(d_, ch.Own_ID);
    r.PendingScanListName = getScanListName(d_, texts_, ch.ScanList);
    r.PendingGroupListName = getGCallName(d_, texts_, ch.GroupID);
    // A channel without a roaming zone saves the "none" text. resolveChannels then finds no zone
    // by that text unless a zone carries that name, and stores 0.
    r.PendingRoamZoneName = getRomaZoneName(d_, ch.CurRoamZone, texts_.text(NoRoamZoneText));
}

void Relink::captureChannels()
{
    for (int i = 0; i < ChannelCount; ++i)
        captureChannel(i);
}

// Member slots 0 .. count - 1 by channel name and frequencies.
template <std::size_t N>
void captureChannelMembers(const DataSet& d, const std::array<std::int16_t, N>& members, int count,
                           std::span<std::u16string> names, std::span<double> rx, std::span<double> tx)
{
    std::size_t m = 0;
    // m counts only the used members, so the saved names fill slots from 0 without gaps.
    for (std::int16_t ch : usedMembers(members, count)) {
        names[m] = getChannelName(d, ch, u"");
        rx[m] = getChannelRxFre(d, ch);
        tx[m] = getChannelTxFre(d, ch);
        ++m;
    }
}

void Relink::captureZones()
{
    for (int z = 0; z < ZoneCount; ++z) {
        const ZoneData& zone = d_.Zones[z];
        if (!inUse(zone.Valid))
            continue;
        ZoneImportRefs& r = refs_.zones[static_cast<std::size_t>(z)];
        captureChannelMembers(d_, zone.CH_Index, zone.CHs, r.MemberNames, r.MemberRx, r.MemberTx);
        r.ChannelA = getChannelName(d_, zone.CurWorkCH, u"");
        r.ChannelB = getChannelName(d_, zone.CurWorkCH_Sub, u"");
        r.ChannelARx = getChannelRxFre(d_, zone.CurWorkCH);
        r.ChannelATx = getChannelTxFre(d_, zone.CurWorkCH);
        r.ChannelBRx = getChannelRxFre(d_, zone.CurWorkCH_Sub);
        r.ChannelBTx = getChannelTxFre(d_, zone.CurWorkCH_Sub);
    }
}

void Relink::captureScanLists()
{
    for (int s = 0; s < ScanListCount; ++s) {
        const ScanData& scan = d_.ScanLists[s];
        if (!inUse(scan.Valid))
            continue;
        ScanImportRefs& r = refs_.scanLists[static_cast<std::size_t>(s)];
        captureChannelMembers(d_, scan.CH_Index, scan.CHs, r.MemberNames, r.MemberRx, r.MemberTx);
        r.PriorityCh1 = getScanChSelText(d_, texts_, scan.Set.Scn_PriorityCH1, u"");
        r.PriorityCh2 = getScanChSelText(d_, texts_, scan.Set.Scn_PriorityCH2, u"");
        // A priority selection holds a channel index plus 2, because 0 and 1 are special choices.
        // For example, a value of 5 saves channel 3's frequencies.
        r.PriorityCh1Rx = getChannelRxFre(d_, scan.Set.Scn_PriorityCH1 - 2);
        r.PriorityCh1Tx = getChannelTxFre(d_, scan.Set.Scn_PriorityCH1 - 2);
        r.PriorityCh2Rx = getChannelRxFre(d_, scan.Set.Scn_PriorityCH2 - 2);
        r.PriorityCh2Tx = getChannelTxFre(d_, scan.Set.Scn_PriorityCH2 - 2);
    }
}

void Relink::captureGroupLists()
{
    for (int g = 0; g < GroupListCount; ++g) {
        const GCallData& list = d_.GroupLists[g];
        if (!inUse(list.Valid))
            continue;
        GCallImportRefs& r = refs_.groupLists[static_cast<std::size_t>(g)];
        std::size_t m = 0;
        for (std::int32_t c : usedMembers(list.ContactID, list.G_Count)) {
            r.MemberNames[m] = getContactName(d_, c);
            r.MemberIds[m] = getContactID(d_, c);
            ++m;
        }
    }
}

void Relink::captureKeys()
{
    const OneKeyData& oneKey = d_.Globe.OneKey;
    for (int k = 0; k < OneTouchKeyCount; ++k) {
        const OneKeyEntry& key = oneKey.OneKeys[static_cast<std::size_t>(k)];
        KeyImportRefs& r = refs_.keys[static_cast<std::size_t>(k)];
        // Every key starts with the no-target text, which stays when the key has no list entry or
        // its quick call is unset.
        r.TargetName = texts_.text(NoKeyTargetText);
        if (key.CallList <= 0)
            continue;
        // CallAttr 1 names a quick call "QuickCall n", only when quick call n exists with Kind
        // above 0. CallAttr 2 takes contact CallList - 1.
        if (key.CallAttr == 1) {
            if (key.CallList <= QuickCallCount && oneKey.Q_Call[static_cast<std::size_t>(key.CallList - 1)].Kind > 0)
                r.TargetName = std::u16string(QuickCallText) + decimalText(key.CallList);
        } else if (key.CallAttr == 2) {
            r.TargetName = getContactName(d_, key.CallList - 1);
            r.CallType = static_cast<std::int16_t>(getContactCallType(d_, key.CallList - 1));
            r.ContactId = getContactID(d_, key.CallList - 1);
        }
    }
}

void Relink::captureRoamZones()
{
    for (int z = 0; z < RoamZoneCount; ++z) {
        const RomaZoneData& zone = d_.RoamZones[z];
        // Members are saved for every roaming zone, in use or not.
        std::size_t m = 0;
        for (std::int16_t ch : usedMembers(zone.RomaCH_Index, zone.RomaCH_Count))
            refs_.roamZones[static_cast<std::size_t>(z)].MemberNames[m++] = getWanderCHName(d_, ch);
    }
}

// ---- commit: the import copies replace the lists ----

void Relink::commitAll()
{
    for (int kind = 0; kind < ListKindCount; ++kind) {
        if (imported(kind))
            commit(kind);
    }
}

double autoRepValue(const DataSet& d, int choice)
{
    // choice is 1-based. 0 or any value past AutoRepFreqCount gives 0.0.
    return choice >= 1 && choice <= AutoRepFreqCount ? d.AutoRepFreqs[static_cast<std::size_t>(choice - 1)] : 0.0;
}

void Relink::commit(int kind)
{
    const DataSet& copy = run_.copies();
    switch (kind) {
    case KindChannels: {
        const AlarmData& alarm = d_.Globe.Alarm;
        // The alarm channels are saved before the channel rows are overwritten, as name and
        // frequencies.
        saved_.AnaChanName = getChannelName(d_, alarm.AnaChan, u"");
        saved_.DigiChanName = getChannelName(d_, alarm.DigiChan, u"");
        saved_.AnaChanRx = getChannelRxFre(d_, alarm.AnaChan);
        saved_.AnaChanTx = getChannelTxFre(d_, alarm.AnaChan);
        saved_.DigiChanRx = getChannelRxFre(d_, alarm.DigiChan);
        saved_.DigiChanTx = getChannelTxFre(d_, alarm.DigiChan);
        // Only the first ChannelRows rows are copied as a block. The VFO slots follow only when
        // the copy uses them.
        std::copy_n(copy.Channels.begin(), ChannelRows, d_.Channels.begin());
        for (int vfo : {VfoA, VfoB}) {
            if (inUse(copy.Channels[vfo].Valid))
                d_.Channels[vfo] = copy.Channels[vfo];
        }
        break;
    }
    case KindRadioIds: d_.RadioIDs = copy.RadioIDs; break;
    case KindZones:
        // The work zones are saved by name before the zones are replaced, because the indexes they
        // hold may point elsewhere afterwards.
        saved_.WorkZone1Name = getZoneName(d_, d_.Globe.Option.Work_Zone1);
        saved_.WorkZone2Name = getZoneName(d_, d_.Globe.Option.Work_Zone2);
        d_.Zones = copy.Zones;
        break;
    case KindScanLists: d_.ScanLists = copy.ScanLists; break;
    case KindAddressBook: d_.AddressBook = copy.AddressBook; break;
    case KindContacts: d_.Contacts = copy.Contacts; break;
    case KindSms: d_.preparedSms() = copy.preparedSms(); break;
    // The FM entries from FmVfo on are not replaced.
    case KindFmChannels: std::copy_n(copy.FM.begin(), FmVfo, d_.FM.begin()); break;
    case KindRxGroupLists: d_.GroupLists = copy.GroupLists; break;
    case KindFiveToneIds: d_.Globe.Tone5.Info = copy.Globe.Tone5.Info; break;
    case KindTwoToneIds: d_.Globe.Tone2.Inf = copy.Globe.Tone2.Inf; break;
    case KindDtmfIds: d_.Globe.DTMF.EncInfo = copy.Globe.DTMF.EncInfo; break;
    case KindQuickCalls: d_.Globe.OneKey.Q_Call = copy.Globe.OneKey.Q_Call; break;
    case KindStateTexts: d_.Globe.OneKey.S_Content = copy.Globe.OneKey.S_Content; break;
    case KindOneTouchKeys: d_.Globe.OneKey.OneKeys = copy.Globe.OneKey.OneKeys; break;
    case KindIdDatabase:
        // The friend marks of the old received contacts are saved as keys, because the copy
        // replaces the whole list.
        for (const ContactData& c : d_.RxContacts) {
            if (canBeFriend(c) && c.MyFriend != 0)
                friends_.insert(friendKey(c));
        }
        d_.RxContacts = copy.RxContacts;
        break;
    case KindRepeaterOffsets:
        // The offsets are saved as values, because the choices are positions in the list being
        // replaced.
        saved_.UhfAutoRepValue = autoRepValue(d_, d_.Globe.Option.UhfAutoRep);
        saved_.VhfAutoRepValue = autoRepValue(d_, d_.Globe.Option.VhfAutoRep);
        d_.AutoRepFreqs = copy.AutoRepFreqs;
        break;
    case KindRoamingChannels: d_.RoamChannels = copy.RoamChannels; break;
    case KindRoamingZones: d_.RoamZones = copy.RoamZones; break;
    case KindAprs: d_.Aprs = copy.Aprs; break;
    case KindPositionZones: d_.PositionZones = copy.PositionZones; break;
    case KindAesKeys: d_.AesKeys = copy.AesKeys; break;
    case KindArc4Keys: d_.Arc4Keys = copy.Arc4Keys; break;
    default: break;
    }
}

// ---- completion of imported group lists and received contacts ----

void Relink::completeAll()
{
    // Built after commitAll, so it indexes the new contacts. resolveAll reuses it.
    contacts_.emplace(d_);
    if (imported(KindRxGroupLists)) {
        for (int g = 0; g < GroupListCount; ++g) {
            GCallData& list = d_.GroupLists[g];
            linkGroupMembers(list, refs_.groupLists[static_cast<std::size_t>(g)]);
            // A group list none of whose members resolve becomes unused.
            list.Valid = list.G_Count > 0 ? 1 : 0;
        }
    }
    if (imported(KindIdDatabase)) {
        for (ContactData& c : d_.RxContacts) {
            // Each received contact's mark is reset first, so only the saved keys bring marks
            // back.
            c.MyFriend = 0;
            if (!friends_.empty() && canBeFriend(c) && friends_.contains(friendKey(c)))
                c.MyFriend = 1;
        }
    }
}

void Relink::linkGroupMembers(GCallData& list, const GCallImportRefs& refs) const
{
    int count = 0;
    for (int m = 0; m < GCallData::MaxMembers; ++m) {
        const std::u16string_view name = rtrimNullView(refs.MemberNames[static_cast<std::size_t>(m)]);
        if (name.empty())
            continue;
        // Only group call contacts are linked, by name and ID under the same-name option, else by
        // name alone.
        const int c = run_.sameName ? contacts_->groupByNameId(name, refs.MemberIds[static_cast<std::size_t>(m)])
                                    : contacts_->groupByName(name);
        if (c < 0 || amongFirst(list.ContactID, count, static_cast<std::int32_t>(c)))
            continue;
        // Members are packed from slot 0 in the saved order, skipping names not found and repeats.
        list.ContactID[static_cast<std::size_t>(count++)] = c;
    }
    list.G_Count = static_cast<std::int16_t>(count);
}

// ---- resolution in the new lists ----

void Relink::resolveAll()
{
    // Built after commit and completion, so they reflect the final lists. Each later phase
    // searches these indexes and not the live data.
    channels_.emplace(d_);
    named_.emplace(d_);
    resolveChannels();
    resolveZones();
    resolveScanLists();
    resolveGroupLists();
    resolveQuickCalls();
    resolveKeys();
    resolveRepeaterOffsets();
    resolveRoamZones();
}

void Relink::resolveChannels()
{
    for (int i = 0; i < ChannelCount; ++i) {
        ChannelData& ch = d_.Channels[i];
        if (!inUse(ch.Valid))
            continue;
        const PendingChannelRefs& r = refs_.channels[static_cast<std::size_t>(i)];
        // A contact not found falls back to the first contact in use, else 0. The saved ID narrows
        // the search only under the same-name option.
        ch.Call_ID = static_cast<std::int32_t>(contacts_->byName(
            rtrimNullView(r.PendingContactName), 0, true, run_.sameName ? r.PendingContactId : -1,
            r.PendingContactCallType));
        // A radio ID not found falls back to the first radio ID in use, else 0.
        ch.Own_ID = static_cast<std::int16_t>(named_->radioIdByName(rtrimNullView(r.PendingRadioIdName), 0));
        ch.DTMFCode = static_cast<std::int16_t>(checkDTMFEncodeID(d_, ch.DTMFCode));
        ch.RPGRCODE_2T = static_cast<std::int16_t>(check2ToneEncodeID(d_, ch.RPGRCODE_2T));
        ch.RPGRCODE_5T = static_cast<std::int16_t>(check5ToneEncodeID(d_, ch.RPGRCODE_5T));
        // A scan list not found gives 255, and a group list not found gives 0. A roaming zone
        // gives its index plus 1, or 0.
        ch.ScanList = static_cast<std::int16_t>(named_->scanListByName(rtrimNullView(r.PendingScanListName), 255));
        ch.GroupID = static_cast<std::int16_t>(named_->groupListByName(rtrimNullView(r.PendingGroupListName), 0));
        ch.CurRoamZone = static_cast<std::uint8_t>(named_->roamZoneByName(rtrimNullView(r.PendingRoamZoneName), 1));
    }
    // The alarm channels only need resolving when the channel list was replaced.
    if (!imported(KindChannels))
        return;
    AlarmData& alarm = d_.Globe.Alarm;
    if (run_.sameName) {
        alarm.AnaChan = static_cast<std::int16_t>(
            channels_->orFirstByNameFre(saved_.AnaChanName, saved_.AnaChanRx, saved_.AnaChanTx, 0, 0));
        alarm.DigiChan = static_cast<std::int16_t>(
            channels_->orFirstByNameFre(saved_.DigiChanName, saved_.DigiChanRx, saved_.DigiChanTx, 0, 1));
    } else {
        alarm.AnaChan = static_cast<std::int16_t>(channels_->orFirstByName(saved_.AnaChanName, 0, 0));
        alarm.DigiChan = static_cast<std::int16_t>(channels_->orFirstByName(saved_.DigiChanName, 0, 1));
    }
}

template <std::size_t N>
int Relink::linkChannelMembers(std::array<std::int16_t, N>& members, std::span<const std::u16string> names,
                               std::span<const double> rx, std::span<const double> tx) const
{
    // Found members are packed from slot 0. The return value is the new member count, and names
    // not found leave no gap.
    int count = 0;
    for (std::size_t m = 0; m < N; ++m) {
        const std::u16string_view name = rtrimNullView(names[m]);
        if (name.empty())
            continue;
        int ch = -1;
        if (run_.sameName) {
            // Under the same-name option a member without positive saved frequencies is dropped,
            // since the lookup needs both.
            if (rx[m] <= 0 || tx[m] <= 0)
                continue;
            ch = channels_->byNameFre(name, rx[m], tx[m]);
        } else {
            ch = channels_->byName(name);
        }
        if (ch >= 0)
            members[static_cast<std::size_t>(count++)] = static_cast<std::int16_t>(ch);
    }
    return count;
}

// The first member of the zone with that name (and frequencies); a
// current channel that is no member any more becomes the first member.
int Relink::zoneMember(const ZoneData& zone, std::u16string_view name, double rx, double tx) const
{
    const std::u16string rxText = getFreText5(rx);
    const std::u16string txText = getFreText5(tx);
    for (std::int16_t index : usedMembers(zone.CH_Index, zone.CHs)) {
        const ChannelData& ch = d_.Channels[static_cast<std::size_t>(index)];
        if (!inUse(ch.Valid) || rtrimNullView(ch.Name.raw()) != name)
            continue;
        // Under the same-name option, both frequency texts must also match, with the transmit text
        // computed as the index computes it.
        if (!run_.sameName ||
            (getFreText5(ch.RX_Fre) == rxText && getTxFreText(ch.RX_Fre, ch.Dup, ch.Offset_Fre) == txText))
            return index;
    }
    // The caller calls this only with at least one member, so slot 0 is a valid fallback.
    return zone.CH_Index[0];
}

void Relink::resolveZones()
{
    for (int z = 0; z < ZoneCount; ++z) {
        ZoneData& zone = d_.Zones[z];
        if (!inUse(zone.Valid))
            continue;
        const ZoneImportRefs& r = refs_.zones[static_cast<std::size_t>(z)];
        const int count = linkChannelMembers(zone.CH_Index, r.MemberNames, r.MemberRx, r.MemberTx);
        // A zone whose members all fail to resolve becomes unused. It is skipped before its
        // current channels are set.
        if (count == 0) {
            zone.Valid = 0;
            continue;
        }
        zone.CHs = static_cast<std::int16_t>(count);
        zone.CurWorkCH = static_cast<std::int16_t>(zoneMember(zone, rtrimNullView(r.ChannelA), r.ChannelARx, r.ChannelATx));
        zone.CurWorkCH_Sub =
            static_cast<std::int16_t>(zoneMember(zone, rtrimNullView(r.ChannelB), r.ChannelBRx, r.ChannelBTx));
    }
    if (!imported(KindZones))
        return;
    // Among the zones still in use after their members were resolved.
    OptionData& option = d_.Globe.Option;
    option.Work_Zone1 = static_cast<std::int16_t>(findZoneByName(d_, saved_.WorkZone1Name, 0));
    option.Work_Zone2 = static_cast<std::int16_t>(findZoneByName(d_, saved_.WorkZone2Name, 0));
}

std::int16_t Relink::prioritySelection(std::u16string_view name, double rx, double tx) const
{
    // The two special selections are recognized by their texts and kept as 0 and 1.
    if (name == getScanChSelText(d_, texts_, 0, u""))
        return 0;
    if (name == getScanChSelText(d_, texts_, 1, u""))
        return 1;
    if (run_.sameName) {
        const int ch = channels_->byNameFre(name, rx, tx);
        // A channel found under the same-name option is stored plus 2. For example, index 4 gives
        // 6, and a missing channel gives 0.
        return static_cast<std::int16_t>(ch >= 0 ? ch + 2 : 0);
    }
    // Type -1 searches all channels and falls back to the first one in use. With no channel at
    // all, the default 0 gives 2.
    return static_cast<std::int16_t>(channels_->orFirstByName(name, 0, -1) + 2);
}

void Relink::resolveScanLists()
{
    for (int s = 0; s < ScanListCount; ++s) {
        ScanData& scan = d_.ScanLists[s];
        if (!inUse(scan.Valid))
            continue;
        const ScanImportRefs& r = refs_.scanLists[static_cast<std::size_t>(s)];
        const int count = linkChannelMembers(scan.CH_Index, r.MemberNames, r.MemberRx, r.MemberTx);
        if (count == 0) {
            scan.Valid = 0;
            continue;
        }
        scan.CHs = static_cast<std::int16_t>(count);
        scan.Set.Scn_PriorityCH1 = prioritySelection(rtrimNullView(r.PriorityCh1), r.PriorityCh1Rx, r.PriorityCh1Tx);
        scan.Set.Scn_PriorityCH2 = prioritySelection(rtrimNullView(r.PriorityCh2), r.PriorityCh2Rx, r.PriorityCh2Tx);
    }
}

void Relink::resolveGroupLists()
{
    for (int g = 0; g < GroupListCount; ++g) {
        GCallData& list = d_.GroupLists[g];
        if (inUse(list.Valid))
            linkGroupMembers(list, refs_.groupLists[static_cast<std::size_t>(g)]);
    }
}

void Relink::resolveQuickCalls()
{
    for (QuickCallEntry& q : d_.Globe.OneKey.Q_Call) {
        switch (q.Kind) {
        // Kind 1 is validated against the DTMF IDs, 2 against the two-tone IDs and 3 against the
        // five-tone IDs. Other kinds are left as they are.
        case 1: q.Call_ID = static_cast<std::int16_t>(getValidDTMF(d_, q.Call_ID)); break;
        case 2: q.Call_ID = static_cast<std::int16_t>(getValid2Tone(d_, q.Call_ID)); break;
        case 3: q.Call_ID = static_cast<std::int16_t>(getValid5Tone(d_, q.Call_ID)); break;
        default: break;
        }
    }
}

// The quick-call number of a key target "QuickCall n": n rounded, when it
// is 1..4; else 0.
std::int32_t quickCallNumber(std::u16string_view name)
{
    // The name must be longer than "QuickCall " and start with "QuickCall". The number is read
    // after the full prefix, so "QuickCall 3" gives 3 and "QuickCall 2.5" rounds half to even to
    // 2.
    if (name.size() <= QuickCallText.size() || !name.starts_with(QuickCallText.substr(0, QuickCallText.size() - 1)))
        return 0;
    const std::optional<double> value = parseNumber(name.substr(QuickCallText.size()));
    if (!value)
        return 0;
    const double n = roundHalfEven(*value);
    return n >= 1 && n <= QuickCallCount ? static_cast<std::int32_t>(n) : 0;
}

void Relink::resolveKeys()
{
    for (int k = 0; k < OneTouchKeyCount; ++k) {
        OneKeyEntry& key = d_.Globe.OneKey.OneKeys[static_cast<std::size_t>(k)];
        const KeyImportRefs& r = refs_.keys[static_cast<std::size_t>(k)];
        const std::u16string_view name = rtrimNullView(r.TargetName);
        // CallList is cleared first, so keys of any other CallAttr end with no target.
        key.CallList = 0;
        if (key.CallAttr == 2)
            key.CallList = static_cast<std::int32_t>(
                contacts_->byName(name, -1, false, run_.sameName ? r.ContactId : -1, r.CallType) + 1);
        else if (key.CallAttr == 1)
            key.CallList = quickCallNumber(name);
    }
}

std::uint8_t autoRepChoice(const DataSet& d, double value)
{
    for (int i = 0; i < AutoRepFreqCount; ++i) {
        const double f = d.AutoRepFreqs[static_cast<std::size_t>(i)];
        // The first slot holding exactly the saved value wins. Slots at 0 never match.
        if (f > 0 && f == value)
            return static_cast<std::uint8_t>(i + 1);
    }
    return 0;
}

void Relink::resolveRepeaterOffsets()
{
    if (!imported(KindRepeaterOffsets))
        return;
    OptionData& option = d_.Globe.Option;
    // A setting is re-pointed only when the saved value gives a non-empty unit text; otherwise the
    // old choice stays.
    if (!getFreUnitText(saved_.UhfAutoRepValue).empty())
        option.UhfAutoRep = autoRepChoice(d_, saved_.UhfAutoRepValue);
    if (!getFreUnitText(saved_.VhfAutoRepValue).empty())
        option.VhfAutoRep = autoRepChoice(d_, saved_.VhfAutoRepValue);
}

void Relink::resolveRoamZones()
{
    for (int z = 0; z < RoamZoneCount; ++z) {
        RomaZoneData& zone = d_.RoamZones[z];
        if (!inUse(zone.Valid))
            continue;
        const RomaZoneImportRefs& r = refs_.roamZones[static_cast<std::size_t>(z)];
        int count = 0;
        for (const std::u16string& member : r.MemberNames) {
            const std::u16string_view name = rtrimNullView(member);
            if (name.empty())
                continue;
            const int ch = named_->roamChannelByName(name);
            // Roaming channels are matched by name. Names not found and repeats are skipped, and
            // the rest are packed from slot 0.
            if (ch < 0 || amongFirst(zone.RomaCH_Index, count, static_cast<std::int16_t>(ch)))
                continue;
            zone.RomaCH_Index[static_cast<std::size_t>(count++)] = static_cast<std::int16_t>(ch);
        }
        zone.RomaCH_Count = static_cast<std::int16_t>(count);
        if (count == 0)
            zone.Valid = 0;
    }
}

} // namespace

void relinkImportedLists(ImportRun& run)
{
    // With no kind imported, the working set is left as it is.
    if (std::none_of(run.importedKinds.begin(), run.importedKinds.end(), [](bool k) { return k; }))
        return;
    ProgramContext& ctx = run.context;
    // All phases work on this copy, while ctx.working keeps the old lists until the final
    // assignment.
    std::unique_ptr<DataSet> data = makeDataSet();
    *data = *ctx.working;
    Relink relink(run, *data);
    relink.captureAll();
    relink.commitAll();
    relink.completeAll();
    relink.resolveAll();
    // Member checks and data fitting run on the finished copy, before it becomes the working set.
    checkZoneScanMembers(*data);
    fitLoadedData(*data, ctx.ansiCodePage);
    ctx.working = std::move(data);
}

} // namespace qm::csv
