// The data file body's record lists and further settings (sections 16 to
// 37), written down here field by field in file order with their widths,
// apart from the body layout the writer and reader share: a field moved,
// widened, narrowed or dropped in that layout (for writing and reading
// alike) breaks the files of other programs and of older versions of this
// one, and fails here.
//
// Each table writes one entry of its section. Every number of n bytes holds
// k in each of its bytes (0x0101 for a 16-bit field and k = 1, scaled by
// its decimals for a frequency), every text n letters 'a' + k - 1, so the
// section with every field at k = 1 is its framing followed by bytes 01 and
// 'a' only; then each field in turn takes k = 2, which must change exactly
// its own bytes.

#include "files/body_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace qm {
namespace {

using Bytes = std::vector<std::uint8_t>;

// k in each of `bytes` bytes.
std::int64_t repeated(int bytes, int k)
{
    std::int64_t v = 0;
    for (int i = 0; i < bytes; ++i)
        v = v * 256 + k;
    return v;
}

template <class T>
std::uint8_t setNumber(T& field, int bytes, int k, int decimals = 0)
{
    field = static_cast<T>(static_cast<double>(repeated(bytes, k)) / std::pow(10.0, decimals));
    return static_cast<std::uint8_t>(k);
}

template <class Text>
std::uint8_t setText(Text& field, int bytes, int k)
{
    const auto letter = static_cast<char16_t>(u'a' + k - 1);
    field.assign(std::u16string(static_cast<std::size_t>(bytes), letter));
    return static_cast<std::uint8_t>(letter);
}

// Makes field `bytes` wide of the set hold its k-th value; returns the byte
// each of its bytes then holds.
using Setter = std::function<std::uint8_t(DataSet&, int bytes, int k)>;

#define NUM(field) [](DataSet& d, int w, int k) { return setNumber(d.field, w, k); }
#define MHZ(field, decimals) [](DataSet& d, int w, int k) { return setNumber(d.field, w, k, decimals); }
#define TXT(field) [](DataSet& d, int w, int k) { return setText(d.field, w, k); }
// A field the table does not vary (a count that decides how many fields
// follow): the entry is prepared with this value.
#define FIXED(value) [](DataSet&, int, int) { return std::uint8_t{value}; }

struct Width {
    const char* field;
    int bytes;
    Setter set;
};

struct SectionTable {
    int section;
    std::function<void(DataSet&)> prepare;  // puts the one entry in use
    Bytes framing;                          // count and index
    std::vector<Width> fields;
    Bytes after = {};                       // what the section writes after the entry
};

Bytes writeSection(DataSet& data, int section)
{
    // Plain digital contacts: the edition without packing.
    FileBodyResult r = writeBodySections(data, {u"Soft_German", 1252}, section, section);
    EXPECT_TRUE(r.ok()) << r.error;
    return r.body;
}

std::string differences(const Bytes& expected, const Bytes& written)
{
    if (expected.size() != written.size())
        return std::to_string(written.size()) + " bytes written, " + std::to_string(expected.size()) + " expected";
    std::string out;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        if (expected[i] != written[i])
            out += " [" + std::to_string(i) + "] " + std::to_string(written[i]) + " not " + std::to_string(expected[i]);
    }
    return out;
}

void check(const SectionTable& t)
{
    SCOPED_TRACE(testing::Message() << "section " << t.section);
    auto data = makeDataSet();
    t.prepare(*data);
    Bytes layout = t.framing;
    std::vector<std::size_t> offsets;
    for (const Width& f : t.fields) {
        offsets.push_back(layout.size());
        layout.insert(layout.end(), static_cast<std::size_t>(f.bytes), f.set(*data, f.bytes, 1));
    }
    layout.insert(layout.end(), t.after.begin(), t.after.end());
    const std::string baseDifferences = differences(layout, writeSection(*data, t.section));
    EXPECT_EQ(baseDifferences, "") << "every field at k = 1";
    if (!baseDifferences.empty())
        return;

    for (std::size_t i = 0; i < t.fields.size(); ++i) {
        const Width& f = t.fields[i];
        Bytes expected = layout;
        std::fill_n(expected.begin() + static_cast<std::ptrdiff_t>(offsets[i]), f.bytes, f.set(*data, f.bytes, 2));
        EXPECT_EQ(differences(expected, writeSection(*data, t.section)), "") << f.field;
        f.set(*data, f.bytes, 1);
    }
}

// The entries the tables write.
constexpr int Ch = 300;
constexpr int Entry = 9;

std::vector<SectionTable> listSections()
{
    return {
        {16, [](DataSet& d) { d.Channels[Ch].Valid = 1; }, {1, 0, 0x2C, 0x01},
         {
             {"RX_Fre", 4, MHZ(Channels[Ch].RX_Fre, 5)},
             {"Dup", 1, NUM(Channels[Ch].Dup)},
             {"Offset_Fre", 4, MHZ(Channels[Ch].Offset_Fre, 5)},
             {"Type", 1, NUM(Channels[Ch].Type)},
             {"Power", 1, NUM(Channels[Ch].Power)},
             {"WN", 1, NUM(Channels[Ch].WN)},
             {"Invert", 1, NUM(Channels[Ch].Invert)},
             {"OVIE", 1, NUM(Channels[Ch].OVIE)},
             {"OacsuSet", 1, NUM(Channels[Ch].OacsuSet)},
             {"TalkAround", 1, NUM(Channels[Ch].TalkAround)},
             {"Dec_Type", 1, NUM(Channels[Ch].Dec_Type)},
             {"Dec_CTCSS", 1, NUM(Channels[Ch].Dec_CTCSS)},
             {"Dec_DCS", 2, NUM(Channels[Ch].Dec_DCS)},
             {"Enc_Type", 1, NUM(Channels[Ch].Enc_Type)},
             {"Enc_CTCSS", 1, NUM(Channels[Ch].Enc_CTCSS)},
             {"Enc_DCS", 2, NUM(Channels[Ch].Enc_DCS)},
             {"Define_CTCSS", 2, NUM(Channels[Ch].Define_CTCSS)},
             {"Call_ID", 2, NUM(Channels[Ch].Call_ID)},
             {"Own_ID", 1, NUM(Channels[Ch].Own_ID)},
             {"Ptt_ID", 1, NUM(Channels[Ch].Ptt_ID)},
             {"RepLock", 1, NUM(Channels[Ch].RepLock)},
             {"SQLCON", 1, NUM(Channels[Ch].SQLCON)},
             {"ScanList", 1, NUM(Channels[Ch].ScanList)},
             {"GroupID", 1, NUM(Channels[Ch].GroupID)},
             {"RPGA", 1, NUM(Channels[Ch].RPGA)},
             {"RPGRCODE_2T", 1, NUM(Channels[Ch].RPGRCODE_2T)},
             {"RPGRCODE_5T", 1, NUM(Channels[Ch].RPGRCODE_5T)},
             {"DTMFCode", 1, NUM(Channels[Ch].DTMFCode)},
             {"CC", 1, NUM(Channels[Ch].CC)},
             {"Slot", 1, NUM(Channels[Ch].Slot)},
             {"TDMA", 1, NUM(Channels[Ch].TDMA)},
             {"TRUNK", 1, NUM(Channels[Ch].TRUNK)},
             {"BS_Mode", 1, NUM(Channels[Ch].BS_Mode)},
             {"EMG_Key", 1, NUM(Channels[Ch].EMG_Key)},
             {"Alone", 1, NUM(Channels[Ch].Alone)},
             {"EMG_Kind", 1, NUM(Channels[Ch].EMG_Kind)},
             {"Name", 16, TXT(Channels[Ch].Name)},
             {"R2ToneDecGroup", 1, NUM(Channels[Ch].R2ToneDecGroup)},
             {"link_measure", 1, NUM(Channels[Ch].link_measure)},
             {"simplex", 1, NUM(Channels[Ch].simplex)},
             {"AprsUpDate", 1, NUM(Channels[Ch].AprsUpDate)},
             {"DigiAprsUpDate", 1, NUM(Channels[Ch].DigiAprsUpDate)},
             {"AprsUpKind", 1, NUM(Channels[Ch].AprsUpKind)},
             {"DigiAprsUpNum", 1, NUM(Channels[Ch].DigiAprsUpNum)},
             {"Offset_Fre_Ex", 2, NUM(Channels[Ch].Offset_Fre_Ex)},
             {"CurRoamZone", 1, NUM(Channels[Ch].CurRoamZone)},
             {"Response", 1, NUM(Channels[Ch].Response)},
             {"roam_forbid", 1, NUM(Channels[Ch].roam_forbid)},
             // The 15 option bytes after roam_forbid, in record order.
             {"DMR mode", 1, NUM(Channels[Ch].DmrMode)},
             {"digital encryption key", 1, NUM(Channels[Ch].DigiEncrypt)},
             {"multi-key", 1, NUM(Channels[Ch].MultiKey)},
             {"random key", 1, NUM(Channels[Ch].RandomKey)},
             {"SMS format", 1, NUM(Channels[Ch].SMSfor)},
             {"receive only", 1, NUM(Channels[Ch].RxOnly)},
             {"five-tone BOT ID", 1, NUM(Channels[Ch].R5toneBot)},
             {"five-tone EOT ID", 1, NUM(Channels[Ch].R5toneEot)},
             {"auto scan", 1, NUM(Channels[Ch].AutoScan)},
             {"analog APRS mute", 1, NUM(Channels[Ch].AnaAprsMute)},
             {"talker alias send", 1, NUM(Channels[Ch].TalkAliasEn)},
             {"option byte not shown", 1, NUM(Channels[Ch].Reserved2)},
             {"analog APRS report frequency", 1, NUM(Channels[Ch].AnaAprsFreq)},
             {"ARC4 key selection", 1, NUM(Channels[Ch].ARC4Key)},
             {"encryption kind", 1, NUM(Channels[Ch].EncryptType)},
         }},
        {17, [](DataSet& d) { d.RadioIDs[Entry].Valid = 1; }, {1, Entry},
         {
             {"Code", 3, NUM(RadioIDs[Entry].Code)},
             {"Name", 26, TXT(RadioIDs[Entry].Name)},
         }},
        {18,
         [](DataSet& d) {
             d.Zones[Entry].Valid = 1;
             d.Zones[Entry].CHs = 1;
         },
         {1, Entry},
         {
             {"CHs", 1, FIXED(1)},
             {"CH_Index(0)", 2, NUM(Zones[Entry].CH_Index[0])},
             {"CurWorkCH", 2, NUM(Zones[Entry].CurWorkCH)},
             {"CurWorkCH_Sub", 2, NUM(Zones[Entry].CurWorkCH_Sub)},
             {"ZoneName", 16, TXT(Zones[Entry].ZoneName)},
             // The run of hide flags after the last zone: one zone, one flag.
             {"ZoneHide", 1, NUM(Zones[Entry].ZoneHide)},
         }},
        {19,
         [](DataSet& d) {
             d.ScanLists[Entry].Valid = 1;
             d.ScanLists[Entry].CHs = 1;
         },
         {1, Entry},
         {
             {"Name", 16, TXT(ScanLists[Entry].Name)},
             {"Scn_Mode", 1, NUM(ScanLists[Entry].Set.Scn_Mode)},
             {"Scn_PriorityCh", 1, NUM(ScanLists[Entry].Set.Scn_PriorityCh)},
             {"Scn_PriorityCH1", 2, NUM(ScanLists[Entry].Set.Scn_PriorityCH1)},
             {"Scn_PriorityCH2", 2, NUM(ScanLists[Entry].Set.Scn_PriorityCH2)},
             {"Scn_RevertCh", 1, NUM(ScanLists[Entry].Set.Scn_RevertCh)},
             {"Scn_LookBackTimeA", 1, NUM(ScanLists[Entry].Set.Scn_LookBackTimeA)},
             {"Scn_LookBackTimeB", 1, NUM(ScanLists[Entry].Set.Scn_LookBackTimeB)},
             {"Scn_DropoutDelay", 1, NUM(ScanLists[Entry].Set.Scn_DropoutDelay)},
             {"Scn_DwellTime", 1, NUM(ScanLists[Entry].Set.Scn_DwellTime)},
             {"CHs", 1, FIXED(1)},
             {"Zone_Index(0)", 1, NUM(ScanLists[Entry].Zone_Index[0])},
             {"CH_Index(0)", 2, NUM(ScanLists[Entry].CH_Index[0])},
         }},
        {20,
         [](DataSet& d) {
             d.AddressBook[Entry].Valid = 1;
             d.AddressBook[Entry].Num = 5;
         },
         {1, Entry},
         {
             {"Num", 1, FIXED(5)},
             {"CallID", 5, TXT(AddressBook[Entry].CallID)},
             {"CBName", 15, TXT(AddressBook[Entry].CBName)},
         }},
        // Plain contacts; then the packed received contacts (none: a store
        // of its one spare byte) and the count of friends (none).
        {21, [](DataSet& d) { d.Contacts[Entry].Valid = 1; }, {1, 0, Entry, 0},
         {
             {"Call_Type", 1, NUM(Contacts[Entry].Call_Type)},
             {"Code", 4, NUM(Contacts[Entry].Code)},
             {"Ring", 1, NUM(Contacts[Entry].Ring)},
             {"Name", 16, TXT(Contacts[Entry].Name)},
             {"City", 15, TXT(Contacts[Entry].City)},
             {"CallSign", 8, TXT(Contacts[Entry].CallSign)},
             {"Prov", 16, TXT(Contacts[Entry].Prov)},
             {"Country", 16, TXT(Contacts[Entry].Country)},
             {"Remarks", 16, TXT(Contacts[Entry].Remarks)},
         },
         {1, 0, 0, 0, 0, 0}},
        {22, [](DataSet& d) { d.preparedSms()[Entry].Valid = 1; }, {1, Entry},
         {
             {"Context", 200, TXT(Sms[SmsListCount - 1][Entry].Context)},
         }},
        {23, [](DataSet& d) { d.FM[Entry].Valid = 1; }, {1, Entry},
         {
             {"Scan", 1, NUM(FM[Entry].Scan)},
             {"RxFre", 2, MHZ(FM[Entry].RxFre, 2)},
         }},
        {24,
         [](DataSet& d) {
             d.GroupLists[Entry].Valid = 1;
             d.GroupLists[Entry].G_Count = 1;
         },
         {1, Entry},
         {
             {"G_Name", 35, TXT(GroupLists[Entry].G_Name)},
             {"G_Count", 1, FIXED(1)},
             {"ContactID(0)", 2, NUM(GroupLists[Entry].ContactID[0])},
         }},
        {25,
         [](DataSet& d) {
             for (auto& pair : d.CodePairs)
                 pair = {65535, 65535};
         },
         {1, Entry},
         {
             {"Code_N", 2, NUM(CodePairs[Entry].Code_N)},
             {"Code_E", 2, NUM(CodePairs[Entry].Code_E)},
         }},
        {26, [](DataSet&) {}, {1, Entry}, {{"offset", 3, MHZ(AutoRepFreqs[Entry], 5)}}},
        {27, [](DataSet& d) { d.Tone2Decode[Entry].Valid = 1; }, {1, Entry},
         {
             {"FirstTone", 2, MHZ(Tone2Decode[Entry].FirstTone, 1)},
             {"SecondTone", 2, MHZ(Tone2Decode[Entry].SecondTone, 1)},
             {"Decode_ACK", 1, NUM(Tone2Decode[Entry].Decode_ACK)},
             {"ToneShow", 16, TXT(Tone2Decode[Entry].ToneShow)},
         }},
        {31, [](DataSet& d) { d.RoamChannels[Entry].Valid = 1; }, {1, 0, Entry, 0},
         {
             {"RX_Freq", 4, MHZ(RoamChannels[Entry].RX_Freq, 5)},
             {"TX_Freq", 4, MHZ(RoamChannels[Entry].TX_Freq, 5)},
             {"CC", 1, NUM(RoamChannels[Entry].CC)},
             {"Slot", 1, NUM(RoamChannels[Entry].Slot)},
             {"WCName", 16, TXT(RoamChannels[Entry].WCName)},
         }},
        {32,
         [](DataSet& d) {
             d.RoamZones[Entry].Valid = 1;
             d.RoamZones[Entry].RomaCH_Count = 1;
         },
         {1, 0, Entry, 0},
         {
             {"Name", 16, TXT(RoamZones[Entry].Name)},
             {"RomaCH_Count", 1, FIXED(1)},
             {"RomaCH_Index(0)", 1, NUM(RoamZones[Entry].RomaCH_Index[0])},
         }},
    };
}

TEST(BodyFieldWidths, RecordLists)
{
    for (const SectionTable& t : listSections())
        check(t);
}

// The tables without count or index: every entry, the first one varied.
std::vector<SectionTable> fixedSizeSections()
{
    // Five tunes of five tones, in this order.
    constexpr std::array<std::array<ToneTipEntry, 5> OptionToneTips::*, 5> tunes = {
        &OptionToneTips::S, &OptionToneTips::E, &OptionToneTips::O, &OptionToneTips::ToneTip4,
        &OptionToneTips::ToneTip5};
    std::vector<Width> toneTips;
    for (auto tune : tunes) {
        for (std::size_t i = 0; i < 5; ++i) {
            toneTips.push_back({"Freq", 2, [tune, i](DataSet& d, int w, int k) {
                                    return setNumber((d.ToneTips.*tune)[i].Freq, w, k);
                                }});
            toneTips.push_back({"Time", 2, [tune, i](DataSet& d, int w, int k) {
                                    return setNumber((d.ToneTips.*tune)[i].Time, w, k);
                                }});
        }
    }
    return {
        {28, [](DataSet&) {}, {}, toneTips},
        {29, [](DataSet&) {}, {}, {{"GpsExampleText", 32, TXT(GpsExampleText)}}},
        {35, [](DataSet&) {}, {},
         {
             {"key text", 64, TXT(AesKeys[0].KeyText)},
             {"key number", 1, NUM(AesKeys[0].KeyNo)},
             {"byte after the key text", 1, NUM(AesKeys[0].KeyOpt)},
         },
         Bytes(254 * 66)},
        {36, [](DataSet&) {}, {},
         {
             {"first byte", 1, NUM(PositionZones[0].BarKind)},
             {"second byte", 1, NUM(PositionZones[0].BarItem)},
             {"LatiDegree", 1, NUM(PositionZones[0].LatiDegree)},
             {"LatiMinInt", 1, NUM(PositionZones[0].LatiMinInt)},
             {"LatiMinMark", 1, NUM(PositionZones[0].LatiMinMark)},
             {"LatiKind", 1, NUM(PositionZones[0].LatiKind)},
             {"LongtiDegree", 1, NUM(PositionZones[0].LongtiDegree)},
             {"LongtiMinInt", 1, NUM(PositionZones[0].LongtiMinInt)},
             {"LongtiMinMark", 1, NUM(PositionZones[0].LongtiMinMark)},
             {"LongtiKind", 1, NUM(PositionZones[0].LongtiKind)},
             {"32-bit field", 2, NUM(PositionZones[0].BarRange)},
         },
         Bytes(31 * 12)},
        {37, [](DataSet&) {}, {},
         {
             {"key number", 1, NUM(Arc4Keys[0].KeyNo)},
             {"key text", 10, TXT(Arc4Keys[0].KeyText)},
         },
         Bytes(254 * 11)},
    };
}

TEST(BodyFieldWidths, FixedSizeTables)
{
    for (const SectionTable& t : fixedSizeSections())
        check(t);
}

SectionTable aprsSettings()
{
    return {30, [](DataSet&) {}, {},
            {
                {"AprsUpDate", 1, NUM(Aprs.AprsUpDate)},
                {"AprsTxFreq", 4, MHZ(Aprs.AprsTxFreq, 5)},
                {"AprsTxDelay", 1, NUM(Aprs.AprsTxDelay)},
                {"AprsTxCdt", 1, NUM(Aprs.AprsTxCdt)},
                {"AprsCtc", 1, NUM(Aprs.AprsCtc)},
                {"AprsDcs", 2, NUM(Aprs.AprsDcs)},
                {"AprsTxSpace", 1, NUM(Aprs.AprsTxSpace)},
                {"AprsFixTime", 1, NUM(Aprs.AprsFixTime)},
                {"AprsBeep", 1, NUM(Aprs.AprsBeep)},
                {"FixPoinsion", 1, NUM(Aprs.FixPoinsion)},
                {"LatiDegree", 1, NUM(Aprs.LatiDegree)},
                {"LatiMinInt", 1, NUM(Aprs.LatiMinInt)},
                {"LatiMinMark", 1, NUM(Aprs.LatiMinMark)},
                {"LatiKind", 1, NUM(Aprs.LatiKind)},
                {"LongtiDegree", 1, NUM(Aprs.LongtiDegree)},
                {"LongtiMinInt", 1, NUM(Aprs.LongtiMinInt)},
                {"LongtiMinMark", 1, NUM(Aprs.LongtiMinMark)},
                {"LongtiKind", 1, NUM(Aprs.LongtiKind)},
                {"DestAdd", 6, TXT(Aprs.DestAdd)},
                {"DestId", 1, NUM(Aprs.DestId)},
                {"SourceAdd", 6, TXT(Aprs.SourceAdd)},
                {"SourceId", 1, NUM(Aprs.SourceId)},
                {"GateAdd", 20, TXT(Aprs.GateAdd)},
                {"GpsTable", 1, TXT(Aprs.GpsTable)},
                {"GpsIcon", 1, TXT(Aprs.GpsIcon)},
                {"AprsTxText", 60, TXT(Aprs.AprsTxText)},
                {"AprsTxPower", 1, NUM(Aprs.AprsTxPower)},
                {"AprsPrewave", 1, NUM(Aprs.AprsPrewave)},
            }};
}

SectionTable furtherAprsSettings()
{
    std::vector<Width> f = {
        {"AprsUpKind", 1, NUM(Aprs.AprsUpKind)},
        {"DigiAprsUpDate", 1, NUM(Aprs.DigiAprsUpDate)},
        {"DigiUpNum", 1, NUM(Aprs.DigiUpNum)},
        {"DigiUpAttr", 1, NUM(Aprs.DigiUpAttr)},
        {"DigiUpId", 3, NUM(Aprs.DigiUpId)},
    };
    auto each = [&f](const char* name, int count, int bytes, auto field) {
        for (int i = 0; i < count; ++i)
            f.push_back({name, bytes, [field, i](DataSet& d, int w, int k) { return field(d, i, w, k); }});
    };
    each("DigiUpChan", 8, 2, [](DataSet& d, int i, int w, int k) { return setNumber(d.Aprs.DigiUpChan[i], w, k); });
    f.push_back({"AprsRoamSet", 1, NUM(Aprs.AprsRoamSet)});
    each("DigiAprsSlot", 8, 1, [](DataSet& d, int i, int w, int k) { return setNumber(d.Aprs.DigiAprsSlot[i], w, k); });
    f.push_back({"the next byte", 1, NUM(Aprs.AprsBsEnWait)});
    f.push_back({"the byte after it", 1, NUM(Aprs.AprsCheckFlag)});
    f.push_back({"a 32-bit field", 4, NUM(Aprs.AprsReserved1)});
    f.push_back({"a byte", 1, NUM(Aprs.AprsReserved2)});
    each("eight 32-bit fields", 8, 4, [](DataSet& d, int i, int w, int k) { return setNumber(d.Aprs.DigiUpTg[i], w, k); });
    each("eight bytes", 8, 1, [](DataSet& d, int i, int w, int k) { return setNumber(d.Aprs.DigiUpCallType[i], w, k); });
    f.push_back({"the byte after the first two", 1, NUM(Aprs.AprsStepSel)});
    for (int i = 0; i < 32; ++i) {
        f.push_back({"call entry 16-bit field", 1,
                     [i](DataSet& d, int w, int k) { return setNumber(d.Aprs.AprsCallList[i].Enable, w, k); }});
        f.push_back({"call entry text", 6,
                     [i](DataSet& d, int w, int k) { return setText(d.Aprs.AprsCallList[i].CallSign, w, k); }});
    }
    each("call entry further 16-bit field", 32, 1,
         [](DataSet& d, int i, int w, int k) { return setNumber(d.Aprs.AprsCallList[i].SSID, w, k); });
    f.push_back({"36-character text", 36, TXT(Aprs.GateAddEx)});
    f.push_back({"16-bit field", 1, NUM(Aprs.AprsDisTime)});
    f.push_back({"32-bit field", 4, NUM(Aprs.AprsAltitude)});
    each("nine bytes", 9, 1, [](DataSet& d, int i, int w, int k) { return setNumber(d.Aprs.AprsRxFilter[i], w, k); });
    f.push_back({"two bytes, first", 1, NUM(Aprs.AnaAprsBandwidth)});
    f.push_back({"two bytes, second", 1, NUM(Aprs.AprsAltUnit)});
    each("eight frequencies", 8, 4,
         [](DataSet& d, int i, int w, int k) { return setNumber(d.Aprs.AnaAprsFreq[i], w, k, 5); });
    f.push_back({"a last byte", 1, NUM(Aprs.AnaAprsBsEnWait)});
    return {33, [](DataSet&) {}, {}, f};
}

// Option record B, then the talker alias.
SectionTable optionRecordB()
{
    std::vector<Width> f = {
        {"AutoRepeaterB", 1, NUM(OptionEx.AutoRepeaterB)},
        {"AutoRepFreq0", 4, MHZ(OptionEx.AutoRepFreq0, 5)},
        {"AutoRepFreq1", 4, MHZ(OptionEx.AutoRepFreq1, 5)},
        {"AutoRepFreq2", 4, MHZ(OptionEx.AutoRepFreq2, 5)},
        {"AutoRepFreq3", 4, MHZ(OptionEx.AutoRepFreq3, 5)},
        {"BookOwnId", 1, NUM(OptionEx.BookOwnId)},
        {"AprsDistanceDis", 1, NUM(OptionEx.AprsDistanceDis)},
        {"StartChUse", 1, NUM(OptionEx.StartChUse)},
        {"StartZone1", 1, NUM(OptionEx.StartZone1)},
        {"StartZone2", 1, NUM(OptionEx.StartZone2)},
        {"StartCurChan1", 1, NUM(OptionEx.StartCurChan1)},
        {"StartCurChan2", 1, NUM(OptionEx.StartCurChan2)},
        {"MenuLowPower", 1, NUM(OptionEx.MenuLowPower)},
        {"BsModeCheck", 1, NUM(OptionEx.BsModeCheck)},
        {"TimeBsCheck", 1, NUM(OptionEx.TimeBsCheck)},
        {"BsCheckTimes", 1, NUM(OptionEx.BsCheckTimes)},
        {"FixRomanStartOp", 1, NUM(OptionEx.FixRomanStartOp)},
        {"TxDimWait", 1, NUM(OptionEx.TxDimWait)},
        {"DiviDisEn", 1, NUM(OptionEx.DiviDisEn)},
        {"LastHeardChanSet", 1, NUM(OptionEx.LastHeardChanSet)},
        {"ChanNameColour", 1, NUM(OptionEx.ChanNameColour)},
        {"OutRepNote", 1, NUM(OptionEx.OutRepNote)},
        {"RxDimWait", 1, NUM(OptionEx.RxDimWait)},
        {"TimeRoamOn", 1, NUM(OptionEx.TimeRoamOn)},
        {"CurRoamZone", 1, NUM(OptionEx.CurRoamZone)},
        {"RoamEffectChanDis", 1, NUM(OptionEx.RoamEffectChanDis)},
        {"FixTimeMute", 1, NUM(OptionEx.FixTimeMute)},
        {"ComVersion", 1, NUM(OptionEx.ComVersion)},
        {"OutNoteTimes", 1, NUM(OptionEx.OutNoteTimes)},
        {"StartTestGps", 1, NUM(OptionEx.StartTestGps)},
        {"StartResetEn", 1, NUM(OptionEx.StartResetEn)},
    };
    // Twelve further option bytes, four further frequencies, nineteen
    // further option bytes: the record's bytes 1-12, its second repeater
    // set, its bytes 45-63.
    auto byte = [&f](int number) {
        f.push_back({"further option byte", 1, [number](DataSet& d, int w, int k) {
                         return setNumber(d.OptionEx.OptExBytes[static_cast<std::size_t>(number - 1)], w, k);
                     }});
    };
    for (int number = 1; number <= 12; ++number)
        byte(number);
    for (int i = 0; i < 4; ++i) {
        f.push_back({"further frequency", 4, [i](DataSet& d, int w, int k) {
                         double mhz = 0;
                         setNumber(mhz, w, k, 5);
                         d.OptionEx.setAutoRepFreqB(i, mhz);
                         return static_cast<std::uint8_t>(k);
                     }});
    }
    for (int number = 45; number <= 63; ++number)
        byte(number);
    f.push_back({"SctTxTalkAliasEn", 1, NUM(TxAlias.SctTxTalkAliasEn)});
    f.push_back({"SctTxTalkAliasKind", 1, NUM(TxAlias.SctTxTalkAliasKind)});
    f.push_back({"SctRxTalkAliasDis", 1, NUM(TxAlias.SctRxTalkAliasDis)});
    f.push_back({"SctTalkAliasForm", 1, NUM(TxAlias.SctTalkAliasForm)});
    f.push_back({"ExTxTalkAliasName", 27, TXT(TxAlias.ExTxTalkAliasName)});
    return {34, [](DataSet&) {}, {}, f};
}

TEST(BodyFieldWidths, FurtherSettings)
{
    check(aprsSettings());
    check(furtherAprsSettings());
    check(optionRecordB());
}

#undef NUM
#undef MHZ
#undef TXT
#undef FIXED

} // namespace
} // namespace qm
