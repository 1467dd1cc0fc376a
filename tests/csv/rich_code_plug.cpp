/*
 * Fills a DataSet in place with varied values in the lists that the CSV round trip exercises.
 * fillRichCodePlug runs four fillers over the same set: channels, then the lists, then signalling
 * and keys, then APRS and position zones. Each filler writes only the entries it indexes, so
 * skipped slots of sparse arrays keep whatever the DataSet held before. Most fields take the loop
 * index modulo a small count, so neighbouring entries cycle through the allowed values. Names of
 * the first five entries come from Tricky, so quotes, commas and non-ASCII letters reach the
 * writer.
 */
#include "rich_code_plug.h"

#include "platform/number_text.h"

#include <string>

namespace qm::csv::test {
namespace {

// Appends the text decimalText makes of n to the stem, so numbered(u"HB9", n) gives a distinct
// call sign per entry.
std::u16string numbered(std::u16string_view stem, int n) { return std::u16string(stem) + decimalText(n); }

// Names that the line format must carry whole.
const std::u16string Tricky[] = {u"Bob \"B\", é", u"à, la", u"\"Zürich\"", u"x\"\"y", u"end,\""};

// For n from 0 to 4 the name is Tricky[n] followed by n, which keeps the five awkward names
// distinct. substr(0, 12) caps the Tricky part at 12 code units, and each entry shown is shorter
// than that, so it passes whole. Any larger n falls back to the plain stem and number.
std::u16string nameOf(std::u16string_view stem, int n)
{
    return n < 5 ? Tricky[n].substr(0, 12) + decimalText(n) : numbered(stem, n);
}

// Number of channel entries filled; zones, scan lists and roam indexes wrap modulo this count so
// they only point at filled channels.
constexpr int Channels = 30;
// Contacts filled by fillLists; call IDs and group members are taken modulo this count or modulo
// two more.
constexpr int Contacts = 20;

void fillChannels(DataSet& d)
{
    for (int i = 0; i < Channels; ++i) {
        ChannelData& ch = d.Channels[static_cast<std::size_t>(i)];
        ch.Valid = 1;
        ch.Name.assign(nameOf(u"Channel ", i));
        // Steps by 0.125 from 430.0, so channel 3 gets 430.375 and channel 29 gets 433.625.
        ch.RX_Fre = 430.0 + i * 0.125;
        ch.Dup = static_cast<std::int16_t>(i % 3);
        // The offset is left at zero only when Dup says none, so a duplex channel carries a
        // nonzero offset to compare.
        ch.Offset_Fre = ch.Dup == 0 ? 0.0 : 5.0;
        ch.Type = static_cast<std::int16_t>(i % 4);
        ch.Power = static_cast<std::int16_t>(i % 4);
        ch.WN = static_cast<std::int16_t>(i % 2);
        ch.Dec_Type = static_cast<std::int16_t>(i % 3);
        // A CTCSS index is set only when the decode type is 1, and zero otherwise. For example, i
        // = 4 gives Dec_Type 1 and Dec_CTCSS 4.
        ch.Dec_CTCSS = static_cast<std::int16_t>(ch.Dec_Type == 1 ? i % 52 : 0);
        // A DCS code is set only when the decode type is 2. For example, i = 5 gives Dec_Type 2
        // and (5 * 37) % 1024 = 185.
        ch.Dec_DCS = static_cast<std::int16_t>(ch.Dec_Type == 2 ? (i * 37) % 1024 : 0);
        // Shifted by one against Dec_Type, so a channel's encode type differs from its decode type
        // and both tone paths are covered.
        ch.Enc_Type = static_cast<std::int16_t>((i + 1) % 3);
        ch.Enc_CTCSS = static_cast<std::int16_t>(ch.Enc_Type == 1 ? 51 : 0);
        ch.Enc_DCS = static_cast<std::int16_t>(ch.Enc_Type == 2 ? 512 + i : 0);
        ch.Define_CTCSS = static_cast<std::int16_t>(500 + i);  // below every tone of the table
        // i % 22 runs up to 21, so channels 20 and 21 carry call IDs with no contact entry.
        ch.Call_ID = i % (Contacts + 2);  // two beyond the contacts in use
        ch.Own_ID = static_cast<std::int16_t>(i % 12);
        ch.Ptt_ID = static_cast<std::int16_t>(i % 4);
        // The range depends on isDigital, which reads fields set above, so Type must already be
        // assigned.
        ch.RepLock = static_cast<std::int16_t>(i % (ch.isDigital() ? 4 : 3));
        ch.SQLCON = static_cast<std::int16_t>(i % 5);
        // Every fourth channel gets 255. The others take i % 8, so i = 5 gives 5 and i = 8 gives
        // 255.
        ch.ScanList = static_cast<std::int16_t>(i % 4 == 0 ? 255 : i % 8);
        ch.GroupID = static_cast<std::int16_t>(i % 7);
        ch.RPGA = static_cast<std::int16_t>(i % 4);
        ch.RPGRCODE_2T = static_cast<std::int16_t>(i % 24);
        ch.RPGRCODE_5T = static_cast<std::int16_t>(i % 100);
        ch.DTMFCode = static_cast<std::int16_t>(i % 16);
        ch.CC = static_cast<std::int16_t>(i % 16);
        ch.Slot = static_cast<std::int16_t>(i % 2);
        ch.DmrMode = static_cast<std::uint8_t>(i % 5);  // 4 leaves simplex and TDMA as they are
        static constexpr std::uint8_t Simplex[] = {1, 0, 1, 1, 0};
        static constexpr std::int16_t Tdma[] = {0, 0, 1, 2, 1};
        // DmrMode 0 to 4 indexes both tables, so simplex and TDMA stay consistent with the mode.
        // For example, mode 3 gives simplex 1 and TDMA 2.
        ch.simplex = Simplex[ch.DmrMode];
        ch.TDMA = Tdma[ch.DmrMode];
        // Dividing before the modulo makes each flag toggle in runs of 2, 3, 4 or 5 channels, so
        // the flags are not all in step.
        ch.TRUNK = static_cast<std::int16_t>((i / 2) % 2);
        ch.OVIE = static_cast<std::int16_t>((i / 3) % 2);
        ch.Invert = static_cast<std::int16_t>((i / 4) % 2);
        ch.OacsuSet = static_cast<std::int16_t>((i / 5) % 2);
        ch.TalkAround = static_cast<std::int16_t>(i % 2);
        ch.Alone = static_cast<std::int16_t>((i + 1) % 2);
        ch.BS_Mode = static_cast<std::int16_t>((i / 2) % 2);
        ch.EMG_Kind = static_cast<std::int16_t>(i % 2);
        ch.EMG_Key = static_cast<std::int16_t>(i % 5);
        ch.R2ToneDecGroup = static_cast<std::int16_t>(i % 16 + 1);
        ch.link_measure = static_cast<std::uint8_t>((i / 3) % 2);
        ch.AprsUpKind = static_cast<std::uint8_t>(i % 3);
        ch.AprsUpDate = static_cast<std::uint8_t>((i + 1) % 3);
        ch.DigiAprsUpDate = static_cast<std::uint8_t>(i % 2);
        ch.DigiAprsUpNum = static_cast<std::uint8_t>(i % 8);
        // Signed and spread around zero: i = 0 gives -1245 and i = 29 gives 1162.
        ch.Offset_Fre_Ex = static_cast<std::int16_t>((i - 15) * 83);
        ch.Response = static_cast<std::uint8_t>(i % 2);
        ch.roam_forbid = static_cast<std::uint8_t>(i % 2);
        ch.RxOnly = static_cast<std::uint8_t>((i / 2) % 2);
        // Beginning codes run 0 to 29 and end codes run 100 down to 71, so the two columns never
        // match on a channel.
        ch.R5toneBot = static_cast<std::uint8_t>(i);
        ch.R5toneEot = static_cast<std::uint8_t>(100 - i);
        ch.AutoScan = static_cast<std::uint8_t>((i / 3) % 2);
        ch.AnaAprsMute = static_cast<std::uint8_t>((i / 4) % 2);
        ch.TalkAliasEn = static_cast<std::uint8_t>(i % 2);
        ch.AnaAprsFreq = static_cast<std::uint8_t>(i % 8);
        // i * 7 peaks at 203 for i = 29, so the cast to uint8 does not wrap.
        ch.ARC4Key = static_cast<std::uint8_t>(i * 7);
        ch.EncryptType = static_cast<std::uint8_t>(i % 2);
        // Fields no column carries.
        ch.DigiEncrypt = 3;
        ch.MultiKey = 1;
        ch.CurRoamZone = 1;
    }
    // Runs after the loop because it copies channel 3 once it is filled. The name assigned next
    // replaces the copied one.
    d.Channels[VfoA] = d.Channels[3];
    d.Channels[VfoA].Name.assign(u"VFO A");
}

void fillLists(DataSet& d)
{
    // Twelve radio IDs with codes 4600000 to 4600011.
    for (int i = 0; i < 12; ++i) {
        PersonData& p = d.RadioIDs[static_cast<std::size_t>(i)];
        p.Valid = 1;
        p.Code = 4600000 + i;
        p.Name.assign(nameOf(u"My ID ", i));
    }
    for (int i = 0; i < 8; ++i) {
        ZoneData& z = d.Zones[static_cast<std::size_t>(i)];
        z.Valid = 1;
        z.ZoneName.assign(nameOf(u"Zone ", i));
        // Zone i holds 3 + i channels starting at i * 3, wrapping at Channels. Zone 7 therefore
        // lists channels 21 to 29, then 0.
        z.CHs = static_cast<std::int16_t>(3 + i);
        for (int k = 0; k < z.CHs; ++k)
            z.CH_Index[static_cast<std::size_t>(k)] = static_cast<std::int16_t>((i * 3 + k) % Channels);
        z.CurWorkCH = z.CH_Index[0];
        // Zone 0 takes VfoA as its sub channel. The other zones take their second member, which
        // exists because each zone has at least three.
        z.CurWorkCH_Sub = static_cast<std::int16_t>(i == 0 ? VfoA : z.CH_Index[1]);
        z.ZoneHide = static_cast<std::uint8_t>(i % 2);
    }
    for (int i = 0; i < 8; ++i) {
        ScanData& s = d.ScanLists[static_cast<std::size_t>(i)];
        s.Valid = 1;
        s.Name.assign(nameOf(u"Scan ", i));
        // Scan list 7 is filled to ScanData::MaxMembers to reach the upper bound. The others hold
        // 2 + i channels.
        s.CHs = static_cast<std::int16_t>(i == 7 ? ScanData::MaxMembers : 2 + i);
        for (int k = 0; k < s.CHs; ++k)
            s.CH_Index[static_cast<std::size_t>(k)] = static_cast<std::int16_t>((i + k) % Channels);
        s.Set.Scn_Mode = static_cast<std::uint8_t>(i % 2);
        s.Set.Scn_PriorityCh = static_cast<std::uint8_t>(i % 4);
        // Every third list takes 2 + i, outside the 0..2 cycle. For example, i = 5 gives 7 and i =
        // 4 gives 1.
        s.Set.Scn_PriorityCH1 = static_cast<std::int16_t>(i % 3 == 2 ? 2 + i : i % 3);
        s.Set.Scn_PriorityCH2 = static_cast<std::int16_t>(5 + i);
        s.Set.Scn_RevertCh = static_cast<std::uint8_t>(i);
        s.Set.Scn_LookBackTimeA = static_cast<std::uint8_t>(20 + i);
        s.Set.Scn_LookBackTimeB = static_cast<std::uint8_t>(255 - i);
        s.Set.Scn_DropoutDelay = static_cast<std::uint8_t>(i);
        s.Set.Scn_DwellTime = static_cast<std::uint8_t>(31 * i);
    }
    for (int i = 0; i < 5; ++i) {
        CBData& e = d.AddressBook[static_cast<std::size_t>(i)];
        e.Valid = 1;
        // Num is set from the length of the string built here, so the count matches the stored
        // call ID.
        std::u16string number = u"0123456789" + decimalText(i);
        e.CallID.assignWithNul(number);
        e.Num = static_cast<std::int16_t>(number.size());
        e.CBName.assignWithNul(nameOf(u"Book ", i));
    }
    // Shared by Contacts and RxContacts. Only the name stem differs, and Remarks are empty on even
    // i and a quoted non-ASCII text on odd i.
    auto fillContact = [](ContactData& c, int i, std::u16string_view stem) {
        c.Valid = 1;
        c.Call_Type = static_cast<std::int16_t>(i % 3);
        c.Code = 1000 + i;
        c.Ring = static_cast<std::int16_t>(i % 3);
        c.Name.assignWithNul(nameOf(stem, i));
        c.City.assignWithNul(u"Zürich, CH");
        c.CallSign.assignWithNul(numbered(u"HB9", i));
        c.Prov.assignWithNul(u"ZH");
        c.Country.assignWithNul(u"Schweiz");
        c.Remarks.assignWithNul(i % 2 ? u"Ré \"m\"" : u"");
        c.MyFriend = static_cast<std::uint8_t>(i % 4 == 2);  // a mark no column carries
    };
    for (int i = 0; i < Contacts; ++i)
        fillContact(d.Contacts[static_cast<std::size_t>(i)], i, u"Contact ");
    // Heard contacts sit in every 5000th slot, from 0 to 195000, to spread entries across the
    // whole array.
    for (int i = 0; i < 40; ++i)
        fillContact(d.RxContacts[static_cast<std::size_t>(i * 5000)], i, u"Heard ");
    for (int i = 0; i < 5; ++i) {
        // Every third prepared message is filled, and its text grows by 40 dots per entry, up to
        // 160 dots for i = 4.
        PreSMSData& m = d.preparedSms()[static_cast<std::size_t>(i * 3)];
        m.Valid = 1;
        m.Context.assignWithNul(u"Message, \"" + decimalText(i) + u"\" à" + std::u16string(static_cast<std::size_t>(i * 40), u'.'));
    }
    for (int i = 0; i < 5; ++i) {
        // FM entries sit at every 20th slot, with frequencies 87.5, 91.625, 95.75, 99.875 and
        // 104.0.
        FMData& f = d.FM[static_cast<std::size_t>(i * 20)];
        f.Valid = 1;
        f.RxFre = 87.5 + i * 4.125;
        f.Scan = static_cast<std::int16_t>(i % 2);
    }
    for (int i = 0; i < 6; ++i) {
        GCallData& g = d.GroupLists[static_cast<std::size_t>(i)];
        g.Valid = 1;
        g.G_Name.assign(nameOf(u"Group ", i) + u" with a long name");
        g.G_Count = static_cast<std::int16_t>(1 + i);
        for (int k = 0; k < g.G_Count; ++k)
            g.ContactID[static_cast<std::size_t>(k)] = (i + k * 3) % Contacts;
    }
}

void fillSignallingAndKeys(DataSet& d)
{
    for (int i = 0; i < 6; ++i) {
        // Five-tone entries sit at every ninth slot, 0 to 45. ToneCount comes from the string
        // actually assigned.
        Tone5EncodeEntry& e = d.Globe.Tone5.Info[static_cast<std::size_t>(i * 9)];
        e.Valid = 1;
        std::u16string tones = u"0123456789ABCDE" + decimalText(i);
        e.Tones.assign(tones);
        e.ToneCount = static_cast<std::uint8_t>(tones.size());
        e.ToneSet = static_cast<std::uint8_t>(i * 3);
        e.ToneLong = static_cast<std::uint8_t>(30 + i * 14);
        e.ToneShow.assign(numbered(u"5T é", i));
    }
    for (int i = 0; i < 4; ++i) {
        // Two-tone entries sit at every fifth slot. The first tone rises to 2389.5 while the
        // second falls to 2806 at i = 3.
        Tone2EncodeEntry& e = d.Globe.Tone2.Inf[static_cast<std::size_t>(i * 5)];
        e.Valid = 1;
        e.FirstTone = 288.0 + i * 700.5;
        e.SecondTone = 3106.0 - i * 100.0;
        e.ToneShow.assign(numbered(u"2T,", i));
    }
    for (int i = 0; i < 4; ++i) {
        // Code holds 16 characters in each entry, while Length is 4, 8, 12 or 16, so the length
        // varies independently of the text. No Valid flag is set here.
        DTMFCodeEntry& e = d.Globe.DTMF.EncInfo[static_cast<std::size_t>(i * 4)];
        e.Code.assign(u"0123456789ABCDEF");
        e.Length = static_cast<std::int16_t>(4 + i * 4);
    }
    for (int i = 0; i < 4; ++i) {
        QuickCallEntry& q = d.Globe.OneKey.Q_Call[static_cast<std::size_t>(i)];
        q.Kind = static_cast<std::int16_t>(i);
        q.Call_ID = static_cast<std::int16_t>(i * 7);
    }
    for (int i = 0; i < 5; ++i) {
        StateTextEntry& s = d.Globe.OneKey.S_Content[static_cast<std::size_t>(i * 6)];
        s.Valid = 1;
        s.Content.assign(nameOf(u"State ", i));
    }
    for (int i = 0; i < 18; ++i) {
        OneKeyEntry& k = d.Globe.OneKey.OneKeys[static_cast<std::size_t>(i)];
        k.Kind = static_cast<std::int16_t>(i % 2);
        k.MenuType = static_cast<std::int16_t>(i % 15);
        k.CallAttr = static_cast<std::int16_t>(i % 3);
        // When CallAttr is 1 the list is 1 to 4, otherwise i % 22. For example, i = 4 gives 1 and
        // i = 5 gives 5.
        k.CallList = k.CallAttr == 1 ? 1 + i % 4 : i % (Contacts + 2);
        k.CallKind = static_cast<std::int16_t>(i % 7);
        k.Content_ID = static_cast<std::int16_t>(i * 100);
        k.KeyRefA = 5;  // not carried
    }
    const double offsets[] = {0.6, 5.0, 0.125, 7.6, 0.0005};
    // The five offsets go to every tenth slot, 0 to 40.
    for (int i = 0; i < 5; ++i)
        d.AutoRepFreqs[static_cast<std::size_t>(i * 10)] = offsets[i];
    for (int i = 0; i < 5; ++i) {
        // Roam channels fill the even slots 0 to 8. Their colour codes run 0, 4, 8, 12, 16, so the
        // last one is 16.
        Wander_CHData& w = d.RoamChannels[static_cast<std::size_t>(i * 2)];
        w.Valid = 1;
        w.RX_Freq = 438.0 + i;
        w.TX_Freq = 430.5 + i;
        w.CC = static_cast<std::uint8_t>(i * 4);  // 16 means none
        w.Slot = static_cast<std::uint8_t>(i % 3);
        // Entry 1 takes a name with leading blanks; the others use nameOf.
        w.WCName.assign(i == 1 ? u"  Lead blanks" : nameOf(u"Roam ", i));  // blanks in front stay
    }
    for (int i = 0; i < 3; ++i) {
        RomaZoneData& z = d.RoamZones[static_cast<std::size_t>(i)];
        z.Valid = 1;
        z.Name.assign(nameOf(u"RZone ", i));
        z.RomaCH_Count = static_cast<std::int16_t>(1 + i);
        for (int k = 0; k < z.RomaCH_Count; ++k)
            z.RomaCH_Index[static_cast<std::size_t>(k)] = static_cast<std::int16_t>(k * 2);
    }
}

void fillAprsAndPositionZones(DataSet& d)
{
    APRSData& a = d.Aprs;
    a.AprsTxSpace = 60;
    a.AprsFixTime = 120;
    a.AprsRoamSet = 2;
    a.FixPoinsion = 1;
    a.LatiDegree = 47;
    a.LatiMinInt = 22;
    a.LatiMinMark = 56;
    a.LatiKind = 0;
    a.LongtiDegree = 8;
    a.LongtiMinInt = 32;
    a.LongtiMinMark = 17;
    a.LongtiKind = 1;
    // Eight digital APRS channels. The analog frequencies step by 0.125 from 144.375 to 145.25.
    for (int n = 0; n < 8; ++n) {
        a.DigiUpChan[static_cast<std::size_t>(n)] = static_cast<std::int16_t>(n * 11);
        a.DigiAprsSlot[static_cast<std::size_t>(n)] = static_cast<std::uint8_t>(n % 2);
        a.DigiUpTg[static_cast<std::size_t>(n)] = 2280000 + n;
        a.DigiUpCallType[static_cast<std::size_t>(n)] = static_cast<std::uint8_t>(n % 3);
        a.AnaAprsFreq[static_cast<std::size_t>(n)] = 144.375 + n * 0.125;
    }
    a.DigiUpId = 9999;
    a.DigiUpAttr = 3;
    a.AprsBsEnWait = 4;
    a.AprsBeep = 1;
    a.DestAdd.assign(u"APRS");
    a.DestId = 0;
    a.SourceAdd.assign(u"HB9ABC");
    a.SourceId = 9;
    a.GpsTable.assign(u"/");
    a.GpsIcon.assign(u">");
    a.GateAdd.assign(u"WIDE1-1,WIDE2-1");
    a.AprsTxText.assign(u"Hello, \"world\" à");
    a.AprsTxFreq = 144.8;
    a.AprsTxDelay = 2000;
    a.AprsTxCdt = 1;
    a.AprsCtc = 12;
    a.AprsDcs = 23;
    a.AprsPrewave = 255;
    a.AprsTxPower = 2;
    // 32 call list entries, with the SSID wrapping at 16.
    for (int n = 0; n < 32; ++n) {
        AprsCallEntry& c = a.AprsCallList[static_cast<std::size_t>(n)];
        c.Enable = static_cast<std::int16_t>(n % 2);
        c.CallSign.assign(numbered(u"DL", n));
        c.SSID = static_cast<std::int16_t>(n % 16);
    }
    for (int k = 0; k < 9; ++k)
        a.AprsRxFilter[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(k % 2);
    a.AprsAltitude = 1234;  // no column carries it
    // Every seventh position zone is filled. LongtiDegree is -100 + i, which is negative for the
    // low slots.
    for (int i = 0; i < PositionZoneCount; i += 7) {
        ZoneBarsData& z = d.PositionZones[static_cast<std::size_t>(i)];
        z.BarKind = 1;
        z.BarItem = static_cast<std::uint8_t>(i);
        z.LatiDegree = static_cast<std::int16_t>(40 + i);
        z.LatiMinInt = 7;
        z.LatiMinMark = 99;
        z.LatiKind = 1;
        z.LongtiDegree = static_cast<std::int16_t>(-100 + i);
        z.LongtiMinInt = 59;
        z.LongtiMinMark = 0;
        z.LongtiKind = 0;
        z.BarRange = 100000 + i;
        z.BarName.assign(u"not carried");
    }
    // Only the first AES and ARC4 key entries are set: a 64-digit and a 10-digit hex text.
    d.AesKeys[0].KeyNo = 1;
    d.AesKeys[0].KeyText.assign(u"00112233445566778899AABBCCDDEEFF00112233445566778899AABBCCDDEEFF");
    d.Arc4Keys[0].KeyNo = 1;
    d.Arc4Keys[0].KeyText.assign(u"0011223344");
}

} // namespace

// Fills d in place. Entries no filler touches keep their prior values, so the caller's starting
// DataSet decides them.
void fillRichCodePlug(DataSet& d)
{
    fillChannels(d);
    fillLists(d);
    fillSignallingAndKeys(d);
    fillAprsAndPositionZones(d);
}

} // namespace qm::csv::test
