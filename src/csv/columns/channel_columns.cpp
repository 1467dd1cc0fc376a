// The channel file: one line per channel in use, VFO A and B included
// (records 4001 and 4002). References travel by name (the contact also by
// call type and, with the same-name option, by ID); the roaming zone
// column is read but never written.

#include "codeplug/band_table.h"
#include "codeplug/grid_cells.h"
#include "codeplug/lookups.h"
#include "csv/columns/list_tables.h"
#include "platform/number_text.h"

#include <algorithm>
#include <cmath>

namespace qm::csv {
namespace {

// Every CH reference below points into a ChannelData record, the record type that ChannelTable's
// place lays out in the data set.
#define CH(member) QM_CSV_FIELD(ChannelData, member)

// Both overloads pick the channel by the cell's 0-based record index, so the export reads and the
// import writes the same record.
const ChannelData& channelOf(const CellSource& s) { return s.data.Channels[static_cast<std::size_t>(s.index)]; }
ChannelData& channelOf(CellTarget& t) { return t.data.Channels[static_cast<std::size_t>(t.index)]; }

// ---- references ----

std::u16string contactName(const CellSource& s) { return getContactName(s.data, channelOf(s).Call_ID); }
// The contact columns all follow the channel's Call_ID: the name, the call type as a language
// text, and below the ID as a decimal number.
std::u16string contactCallType(const CellSource& s)
{
    return getContactCallTypeText(s.data, s.texts, channelOf(s).Call_ID);
}
// Written only by column 32, which is Written::WithSameName, so this text appears only while the
// same-name option is on.
std::u16string contactId(const CellSource& s) { return decimalText(getContactID(s.data, channelOf(s).Call_ID)); }
// Radio ID, scan list and group list cells are written as the target's name; the import keeps them
// in the reference record for the re-link.
std::u16string radioIdName(const CellSource& s) { return getRadioIDName(s.data, channelOf(s).Own_ID); }
std::u16string scanListName(const CellSource& s) { return getScanListName(s.data, s.texts, channelOf(s).ScanList); }
std::u16string groupListName(const CellSource& s) { return getGCallName(s.data, s.texts, channelOf(s).GroupID); }
// Fills the write slot of the roaming zone reference; its column is Written::Never, so the cell is
// only ever read.
std::u16string notWritten(const CellSource&) { return {}; }

// ---- transmit frequency: direction and offset against the receive frequency ----

std::u16string writeTxFrequency(const CellSource& s)
{
    // The file holds an absolute transmit frequency, while the record keeps a direction (Dup) and
    // an offset against RX_Fre.
    const ChannelData& ch = channelOf(s);
    return getTxFreText(ch.RX_Fre, ch.Dup, ch.Offset_Fre);
}

// Reads ch.RX_Fre as it stands, so the result is right only once the same line's receive frequency
// has been stored; a cell that is no number leaves Dup and Offset_Fre as they were and still
// succeeds.
bool storeTxFrequency(CellTarget& t, std::u16string_view cell)
{
    std::optional<double> tx = parseNumber(cell);
    if (!tx)
        return true;
    ChannelData& ch = channelOf(t);
    // Above the receive frequency gives 1, below gives 2, equal gives 0; e.g. RX 145.5 with cell
    // 145.0 gives Dup 2 and Offset_Fre 0.5.
    ch.Dup = static_cast<std::int16_t>(*tx > ch.RX_Fre ? 1 : *tx < ch.RX_Fre ? 2 : 0);
    ch.Offset_Fre = std::abs(*tx - ch.RX_Fre);
    return true;
}

constexpr NamedRule TxFrequency{writeTxFrequency, storeTxFrequency};

// ---- tone cells ----

struct ToneFields {
    // Member pointers let one template pair serve both the decode and the encode tone fields of
    // the same record.
    std::int16_t ChannelData::*type;
    std::int16_t ChannelData::*ctcss;
    std::int16_t ChannelData::*dcs;
};
constexpr ToneFields ReceiveTone{&ChannelData::Dec_Type, &ChannelData::Dec_CTCSS, &ChannelData::Dec_DCS};
constexpr ToneFields TransmitTone{&ChannelData::Enc_Type, &ChannelData::Enc_CTCSS, &ChannelData::Enc_DCS};

// Takes the ToneFields object by reference as a template argument, so each direction gets its own
// plain function that fits NamedRule.
template <const ToneFields& F>
std::u16string writeTone(const CellSource& s)
{
    const ChannelData& ch = channelOf(s);
    // Both directions pass the record's single Define_CTCSS, the user-defined tone shared by
    // receive and transmit.
    return getToneText(s.texts, ch.*F.type, ch.*F.ctcss, ch.*F.dcs, ch.Define_CTCSS);
}

// A number is a CTCSS tone: the table's entry with the same "#0.0" text, or
// the user-defined tone. "D" and up to three octal digits is a DCS code,
// inverted when the cell ends in "I". Anything else is no tone.
template <const ToneFields& F>
bool storeTone(CellTarget& t, std::u16string_view cell)
{
    // Both codes are cleared first so a cell of one tone kind never leaves the other kind's old
    // code behind.
    ChannelData& ch = channelOf(t);
    ch.*F.ctcss = 0;
    ch.*F.dcs = 0;
    if (std::optional<double> hz = parseNumber(cell)) {
        auto tones = ctcssList();
        // Matching goes by the one-decimal text, so 88.54 becomes "88.5" and finds the table entry
        // whose text is "88.5".
        std::u16string shown = formatFixed(*hz, 1);
        auto found = std::find(tones.begin(), tones.end(), shown);
        ch.*F.type = 1;
        // An unmatched tone gets the index one past the table, i.e. the table's size, which marks
        // the user-defined tone.
        ch.*F.ctcss = static_cast<std::int16_t>(found - tones.begin());  // past the table: user-defined
        if (found == tones.end()) {
            // The user tone is kept in tenths, e.g. 254.1 gives 2541; a value that does not fit
            // int16 fails, after type and ctcss are already set.
            std::optional<std::int16_t> tenths = toInt16(*hz * 10);
            if (!tenths)
                return false;
            ch.Define_CTCSS = *tenths;
        }
        return true;
    }
    // An empty cell or any text not starting with "D" is no tone: type 0 with both codes cleared.
    if (cell.empty() || cell.front() != u'D') {
        ch.*F.type = 0;
        return true;
    }
    ch.*F.type = 2;
    // At most three characters after "D" are read as octal, e.g. "D023N" gives 0, 2, then 2 x 8 +
    // 3 = 19, and "D023I" gives 19 + 512 = 531.
    std::u16string_view digits = cell.substr(1, 3);
    int code = 0;
    for (char16_t c : digits) {
        int d = digitValue(c, 8);
        // A character that is no octal digit ends the cell early: the type stays DCS (2) and the
        // code stays 0, and the call succeeds.
        if (d < 0)
            return true;
        code = code * 8 + d;
    }
    ch.*F.dcs = static_cast<std::int16_t>(code + (cell.back() == u'I' ? 512 : 0));
    return true;
}

// Receive tone is column 7 and transmit tone column 8; the template argument is all that tells
// them apart.
constexpr NamedRule ReceiveToneRule{writeTone<ReceiveTone>, storeTone<ReceiveTone>};
constexpr NamedRule TransmitToneRule{writeTone<TransmitTone>, storeTone<TransmitTone>};

// ---- DMR mode: also sets the simplex and TDMA switches ----

std::u16string writeDmrMode(const CellSource& s) { return decimalText(channelOf(s).DmrMode); }

// Modes outside 0..255 fail; modes 0..3 also set simplex and TDMA from the tables below, e.g. mode
// 2 gives simplex 1 and TDMA 1, while modes above 3 leave both switches untouched.
bool storeDmrMode(CellTarget& t, std::u16string_view cell)
{
    // simplex, TDMA for modes 0..3
    static constexpr std::uint8_t Simplex[] = {1, 0, 1, 1};
    // Indexed by the mode like Simplex; both arrays must keep four entries, since modes up to 3
    // index them.
    static constexpr std::int16_t Tdma[] = {0, 0, 1, 2};
    std::optional<std::int16_t> mode = parseInt16(cell);
    if (!mode || *mode < 0 || *mode > 255)
        return false;
    ChannelData& ch = channelOf(t);
    ch.DmrMode = static_cast<std::uint8_t>(*mode);
    if (*mode <= 3) {
        ch.simplex = Simplex[*mode];
        ch.TDMA = Tdma[*mode];
    }
    return true;
}

// The DMR mode is written as its plain number; only the import has side effects, on the simplex
// and TDMA fields.
constexpr NamedRule DmrMode{writeDmrMode, storeDmrMode};

// ---- code texts ----

constexpr CodeText ChannelTypes[] = {
    codeText(0, text(20053)), codeText(2, text(20055)), codeText(3, text(20056)), otherCodes(1, text(20054))};
// An otherCodes entry is written for its own code and for any code not listed, e.g. power 7 is
// written as the code-0 text and reads back as 0.
constexpr CodeText Powers[] = {
    codeText(1, text(20058)), codeText(2, text(20059)), codeText(3, text(20060)), otherCodes(0, text(20057))};
// Any bandwidth code other than 1 is written as the code-0 text.
constexpr CodeText Bandwidths[] = {codeText(1, text(20062)), otherCodes(0, text(20061))};
// Transmit permits: the texts depend on whether the channel is digital;
// both sets are read back whatever the channel.
constexpr CodeText TxPermits[] = {
    codeText(1, text(20066), CodeText::ExtraClear), codeText(1, text(20083), CodeText::ExtraSet),
    codeText(2, text(20067), CodeText::ExtraClear), codeText(2, text(20084), CodeText::ExtraSet),
    codeText(3, text(20088), CodeText::ExtraSet),   otherCodes(0, text(20050), CodeText::ExtraClear),
    otherCodes(0, text(20082), CodeText::ExtraSet)};
// Codes 1..4 have texts of their own; every other code is written as the code-0 text.
constexpr CodeText SquelchModes[] = {codeText(1, text(20069)), codeText(2, text(20070)), codeText(3, text(20071)),
                                     codeText(4, text(20072)), otherCodes(0, text(20068))};
constexpr CodeText OptionalSignals[] = {
    codeText(1, text(20063)), codeText(2, text(20064)), codeText(3, text(20065)), otherCodes(0, text(20050))};
constexpr CodeText PttIds[] = {
    codeText(1, text(20073)), codeText(2, text(20074)), codeText(3, text(20075)), otherCodes(0, text(20050))};
// Slot codes are 0-based in the record: code 0 is written as "1" and code 1 as "2".
constexpr CodeText Slots[] = {codeText(1, text(u"2")), otherCodes(0, text(u"1"))};
constexpr CodeText EncryptionKinds[] = {codeText(1, text(20087)), otherCodes(0, text(20086))};
constexpr CodeText AnalogAprsPtt[] = {codeText(1, text(29981)), codeText(2, text(29982)), otherCodes(0, text(29980))};
// The two readOnly entries make the analog texts read back as code 1, but the export skips them
// and writes code 1 as text 29985.
constexpr CodeText DigitalAprsPtt[] = {
    readOnly(1, text(29981)), readOnly(1, text(29982)), codeText(1, text(29985)), otherCodes(0, text(29980))};
// Codes 1 and 2 have texts of their own; any other code is written with the same text as code 0 of
// the APRS transmit lists.
constexpr CodeText AprsReportKinds[] = {
    codeText(1, text(29992)), codeText(2, text(29993)), otherCodes(0, text(29980))};

// Plain code cell: a text that matches no entry stores 0, and no extra field picks among the
// texts.
constexpr CodeCell coded(FieldRef field, std::span<const CodeText> texts)
{
    return CodeCell{field, texts, valueOtherwise(0), {}, CodeCell::Bit0};
}

// On/off switches use the shared OnOffTexts list, with a matchless text stored as 0.
constexpr CodeCell onOff(FieldRef field) { return coded(field, OnOffTexts); }

// A number shown one higher than stored (list entries counted from 1).
constexpr NumberCell countedFromOne(FieldRef field)
{
    // A stored 0 is shown as "1"; the cell "3" reads back as 3 - 1 = 2.
    NumberCell c = wholeNumber(field, valueOtherwise(0));
    c.add = 1;
    return c;
}

constexpr NumberCell encryptionKey()
{
    // A key of 0 is written as text 20050, and that text reads back as 0 (valueTextValue left at
    // 0).
    NumberCell c = wholeNumber(CH(EMG_Key), valueOtherwise(0));
    c.valueText = text(20050);
    c.valueTextRange = range(0, 0);
    return c;
}

constexpr NumberCell userTone()
{
    // Kept in tenths and shown with one decimal: a field of 885 shows "88.5", and "88.5" reads
    // back as 885.
    NumberCell c = fixedNumber(CH(Define_CTCSS), 1, valueOtherwise(2511));
    c.div = 10;
    return c;
}

constexpr NumberCell aprsReportChannel()
{
    // The accepted range 1..8 applies before add is taken off, so stored channels run 0..7.
    NumberCell c = countedFromOne(CH(DigiAprsUpNum));
    c.accept = range(1, 8);
    return c;
}

constexpr NumberCell frequencyCorrection()
{
    // Shown at ten times the field: a field of 5 is written as 50, and a cell of 50 reads back as
    // 5.
    NumberCell c = wholeNumber(CH(Offset_Fre_Ex), valueOtherwise(0));
    c.mul = 10;
    c.accept = range(-1250, 1250);
    return c;
}

// Rows are in the order of the line, so ids run out of sequence (34 and 32 follow 9); column 3
// comes right after the receive frequency in column 2, and the same-name table below considers one
// more header cell.
constexpr Column ChannelColumns[] = {
    recordNumberColumn(text(10000)),
    column(1, text(20001), plainText(CH(Name), ValidRule::SetWhenFilled)),
    column(2, text(20010), fixedNumber(CH(RX_Fre), 5)),
    column(3, text(10002), &TxFrequency),
    column(4, text(20020), CodeCell{CH(Type), ChannelTypes, valueOtherwise(1), {}, CodeCell::Bit0}),
    column(5, text(20021), coded(CH(Power), Powers)),
    column(6, text(20022), coded(CH(WN), Bandwidths)),
    column(7, text(20023), &ReceiveToneRule),
    column(8, text(20024), &TransmitToneRule),
    column(9, text(20025), RefCell{contactName, RefField::ContactName}),
    column(34, text(20025, u" ", 20521), RefCell{contactCallType, RefField::ContactCallType, RefCell::AsCallType}),
    column(32, text(20025, u" ", 20510), RefCell{contactId, RefField::ContactId, RefCell::AsNumber},
           Written::WithSameName),
    column(10, text(20026), RefCell{radioIdName, RefField::RadioIdName}),
    column(11, text(20027, u"/", 20081), CodeCell{CH(RepLock), TxPermits, valueOtherwise(0), CH(Type), CodeCell::Bit0}),
    column(12, text(20028), coded(CH(SQLCON), SquelchModes)),
    column(13, text(20029), coded(CH(RPGA), OptionalSignals)),
    column(14, text(20030), countedFromOne(CH(DTMFCode))),
    column(15, text(20031), countedFromOne(CH(RPGRCODE_2T))),
    column(16, text(20032), countedFromOne(CH(RPGRCODE_5T))),
    column(17, text(20033), coded(CH(Ptt_ID), PttIds)),
    column(18, text(20034), wholeNumber(CH(CC), valueOtherwise(0))),
    column(19, text(20035), coded(CH(Slot), Slots)),
    column(20, text(20036), RefCell{scanListName, RefField::ScanListName}),
    column(21, text(20037), RefCell{groupListName, RefField::GroupListName}),
    column(22, text(20040), onOff(CH(OVIE))),
    column(23, text(20041), onOff(CH(Invert))),
    column(24, text(20042), onOff(CH(TDMA))),
    column(25, text(20043), onOff(CH(TRUNK))),
    column(26, text(20039), coded(CH(EMG_Kind), EncryptionKinds)),
    column(27, text(20045), encryptionKey()),
    column(28, text(20046), onOff(CH(OacsuSet))),
    column(29, text(20047), onOff(CH(TalkAround))),
    column(30, text(20048), onOff(CH(Alone))),
    column(31, text(20002), userTone()),
    column(33, text(20150), wholeNumber(CH(R2ToneDecGroup))),
    column(35, text(20049), onOff(CH(link_measure))),
    column(36, text(19900), onOff(CH(simplex))),
    column(37, text(20044), onOff(CH(BS_Mode))),
    column(38, text(20151), coded(CH(AprsUpDate), AnalogAprsPtt)),
    column(39, text(20152), coded(CH(DigiAprsUpDate), DigitalAprsPtt)),
    column(40, text(20153), coded(CH(AprsUpKind), AprsReportKinds)),
    column(41, text(20154), aprsReportChannel()),
    column(42, text(20012), frequencyCorrection()),
    column(43, text(20155), RefCell{notWritten, RefField::RoamZoneName}, Written::Never),
    column(44, text(19901), onOff(CH(Response))),
    column(45, text(20156), wholeNumber(CH(roam_forbid))),
    column(46, text(20157), &DmrMode),
    column(47, text(19902), wholeNumber(CH(RxOnly))),
    column(48, text(20162), wholeNumber(CH(R5toneBot))),
    column(49, text(20163), wholeNumber(CH(R5toneEot))),
    column(50, text(19903), wholeNumber(CH(AutoScan))),
    column(51, text(19904), wholeNumber(CH(AnaAprsMute))),
    column(52, text(19905), wholeNumber(CH(TalkAliasEn), valueOtherwise(0))),
    column(53, text(u"AnaAprsTxPath"), wholeNumber(CH(AnaAprsFreq), valueOtherwise(0))),
    column(54, text(u"ARC4"), wholeNumber(CH(ARC4Key), valueOtherwise(0))),
    column(55, text(u"ex_emg_kind"), wholeNumber(CH(EncryptType), valueOtherwise(0))),
};

} // namespace

// Written records are those whose Valid is above 0; the name cell sets Valid to 1 when filled and
// leaves it when empty.
const ListTable ChannelTable{
    .kind = KindChannels,
    .capacity = ChannelCount,
    .mapSize = 54,
    .mapSizeSameName = 55,
    .caption = langKey(29110),
    .place = QM_CSV_LIST(Channels, ChannelData),
    .valid = CH(Valid),
    .written = RecordsWritten::InUse,
    .columns = ChannelColumns,
};

} // namespace qm::csv
