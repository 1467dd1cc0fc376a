// Prepared SMS, FM channels, the 5-tone, 2-tone and DTMF encode lists,
// quick calls and state texts.

#include "csv/columns/list_tables.h"
#include "csv/tone5_standards.h"

namespace qm::csv {
namespace {

#define SMS(member) QM_CSV_FIELD(PreSMSData, member)
#define FMF(member) QM_CSV_FIELD(FMData, member)
#define T5(member) QM_CSV_FIELD(Tone5EncodeEntry, member)
#define T2(member) QM_CSV_FIELD(Tone2EncodeEntry, member)
#define DT(member) QM_CSV_FIELD(DTMFCodeEntry, member)
#define QC(member) QM_CSV_FIELD(QuickCallEntry, member)
#define ST(member) QM_CSV_FIELD(StateTextEntry, member)

constexpr Column SmsColumns[] = {
    recordNumberColumn(text(11200)),
    column(1, text(11204), textWithNul(SMS(Context), ValidRule::Filled)),
};

// The frequency is written with three decimals, and it carries ValidRule::Numeric, the same rule
// the ID cells use to tie a numeric cell to the record being in use.
constexpr NumberCell fmFrequency()
{
    NumberCell c = fixedNumber(FMF(RxFre), 3);
    c.valid = ValidRule::Numeric;
    return c;
}

// Scan value 0 has its own text and every other value writes the second one. The column passes
// valueOtherwise(1), so an unmatched cell stores 1.
constexpr CodeText FmScan[] = {codeText(0, text(21350)), otherCodes(1, text(21351))};

constexpr Column FmColumns[] = {
    recordNumberColumn(text(11300)),
    column(1, text(11301), fmFrequency()),
    column(2, text(11302), CodeCell{FMF(Scan), FmScan, valueOtherwise(1), {}, CodeCell::Bit0}),
};

// Tone and DTMF codes: hexadecimal digits, counted.
constexpr TextCell countedDigits(FieldRef field, FieldRef count, ValidRule valid)
{
    TextCell c = plainText(field, valid);
    // The count field holds how many digits of the field are in use.
    c.count = count;
    c.hexDigits = true;
    return c;
}

constexpr NumberCell toneLength()
{
    // A cell that is not a number stores 70, and the value is clamped to 30..100, so 120 would
    // become 100.
    NumberCell c = wholeNumber(T5(ToneLong), valueOtherwise(70));
    c.clamp = range(30, 100);
    return c;
}

// These headers come from option texts, not from the list-header texts the other lists use.
constexpr Column FiveToneColumns[] = {
    recordNumberColumn(text(option(60053))),
    column(1, text(option(60079)), countedDigits(T5(Tones), T5(ToneCount), ValidRule::Filled)),
    column(2, text(option(60061)), CodeCell{T5(ToneSet), Tone5Standards, valueOtherwise(0), {}, CodeCell::Bit0}),
    column(3, text(option(60080)), toneLength()),
    column(4, text(option(60305)), plainText(T5(ToneShow))),
};

// Tones are limited to 288.0 .. 3106.0 Hz.
constexpr NumberCell twoTone(FieldRef field, Otherwise notNumber, ValidRule valid)
{
    // One decimal place, so 1000 Hz is written as "1000.0".
    NumberCell c = fixedNumber(field, 1, notNumber);
    c.clamp = range(288.0, 3106.0);
    c.valid = valid;
    return c;
}

// Only the first tone decides whether an entry is in use: if its cell is not a number, the field
// keeps its value. A non-numeric second tone stores 0 and has no part in validity.
constexpr Column TwoToneColumns[] = {
    recordNumberColumn(text(option(60053))),
    column(1, text(option(60054)), twoTone(T2(FirstTone), keepOtherwise(), ValidRule::Numeric)),
    column(2, text(option(60055)), twoTone(T2(SecondTone), valueOtherwise(0), ValidRule::None)),
    column(3, text(option(60304)), plainText(T2(ToneShow))),
};

constexpr TextCell dtmfCode()
{
    // Same counted hexadecimal digits as the 5-tone codes, with writeCounted also set.
    TextCell c = countedDigits(DT(Code), DT(Length), ValidRule::None);
    c.writeCounted = true;
    return c;
}

constexpr Column DtmfColumns[] = {
    recordNumberColumn(text(20030)),
    column(1, text(1602), dtmfCode()),
};

constexpr CodeText QuickCallKinds[] = {
    codeText(1, text(30351)), codeText(2, text(30352)), codeText(3, text(30353)), otherCodes(0, text(30350))};

constexpr NumberCell quickCallNumber()
{
    // A cell that is not a number stores 0, and the value 0 is written as the same fallback text
    // the coded columns use, since the text range covers 0 only.
    NumberCell c = wholeNumber(QC(Call_ID), valueOtherwise(0));
    c.valueText = text(30350);
    c.valueTextRange = range(0, 0);
    return c;
}

constexpr Column QuickCallColumns[] = {
    recordNumberColumn(text(30310)),
    column(1, text(30311), CodeCell{QC(Kind), QuickCallKinds, valueOtherwise(0), {}, CodeCell::Bit0}),
    column(2, text(30312), quickCallNumber()),
};

constexpr Column StateTextColumns[] = {
    recordNumberColumn(text(30320)),
    column(1, text(30321), plainText(ST(Content), ValidRule::Filled)),
};

} // namespace

// The offset skips SmsListCount - 1 whole lists, so this table reads and writes only the last SMS
// list in DataSet::Sms.
const ListTable SmsTable{
    .kind = KindSms,
    .capacity = SmsCount,
    .mapSize = 2,
    .mapSizeSameName = 2,
    .caption = langKey(29116),
    .place = ListPlace{static_cast<std::uint32_t>(offsetof(DataSet, Sms) + (SmsListCount - 1) * sizeof(DataSet::Sms[0])), sizeof(PreSMSData)},
    .valid = SMS(Valid),
    .written = RecordsWritten::InUse,
    .columns = SmsColumns,
};

// The capacity is one below FmCount, so the FM entry at index FmCount - 1 lies outside this
// table's range.
const ListTable FmTable{
    .kind = KindFmChannels,
    .capacity = FmCount - 1,
    .mapSize = 3,
    .mapSizeSameName = 3,
    .caption = langKey(29117),
    .place = QM_CSV_LIST(FM, FMData),
    .valid = FMF(Valid),
    .written = RecordsWritten::InUse,
    .columns = FmColumns,
};

// The capacity is a literal 100 rather than a named count, unlike the other lists.
const ListTable FiveToneTable{
    .kind = KindFiveToneIds,
    .capacity = 100,
    .mapSize = 5,
    .mapSizeSameName = 5,
    .caption = langKey(29119),
    .place = QM_CSV_LIST(Globe.Tone5.Info, Tone5EncodeEntry),
    .valid = T5(Valid),
    .written = RecordsWritten::InUse,
    .columns = FiveToneColumns,
};

const ListTable TwoToneTable{
    .kind = KindTwoToneIds,
    .capacity = 24,
    .mapSize = 4,
    .mapSizeSameName = 4,
    .caption = langKey(29120),
    .place = QM_CSV_LIST(Globe.Tone2.Inf, Tone2EncodeEntry),
    .valid = T2(Valid),
    .written = RecordsWritten::InUse,
    .columns = TwoToneColumns,
};

// An entry is in use while its length is above 0.
const ListTable DtmfTable{
    .kind = KindDtmfIds,
    .capacity = 16,
    .mapSize = 2,
    .mapSizeSameName = 2,
    .caption = langKey(29121),
    .place = QM_CSV_LIST(Globe.DTMF.EncInfo, DTMFCodeEntry),
    .valid = DT(Length),
    .written = RecordsWritten::InUse,
    .columns = DtmfColumns,
};

// There is no valid field and every record is written, so all four quick calls always get a line.
const ListTable QuickCallTable{
    .kind = KindQuickCalls,
    .capacity = 4,
    .mapSize = 3,
    .mapSizeSameName = 3,
    .caption = langKey(29122),
    .place = QM_CSV_LIST(Globe.OneKey.Q_Call, QuickCallEntry),
    .valid = {},
    .written = RecordsWritten::All,
    .columns = QuickCallColumns,
};

// Each state text carries its own Valid field and is written only while it is in use.
const ListTable StateTextTable{
    .kind = KindStateTexts,
    .capacity = 32,
    .mapSize = 2,
    .mapSizeSameName = 2,
    .caption = langKey(29123),
    .place = QM_CSV_LIST(Globe.OneKey.S_Content, StateTextEntry),
    .valid = ST(Valid),
    .written = RecordsWritten::InUse,
    .columns = StateTextColumns,
};

} // namespace qm::csv
