// The APRS settings: one header line and one data line of 176 cells. Most
// headers are language texts; some are literals, and the numbered groups
// append the entry's number (for the analog frequencies outside the
// quotes).

#include "csv/columns/list_tables.h"

#include <array>

namespace qm::csv {
namespace {

#define AP(member) QM_CSV_FIELD(APRSData, member)
// A field of the first call list entry.
#define CallEntry(member) within(QM_CSV_FIELD(AprsCallEntry, member), offsetof(APRSData, AprsCallList))

inline constexpr int AprsColumnCount = 176;

// The field's own conversion: a number that fits, a text cut to the field,
// a double; a cell that is no number fails.
constexpr CellCodec plainCell(FieldRef field)
{
    if (field.type == FieldType::Text)
        return plainText(field);
    NumberCell c = wholeNumber(field);
    if (field.type == FieldType::Double)
        c.decimals = -1;
    return c;
}

// A field scaled by factor in the file, rounded into `preRound` before it
// is scaled back.
constexpr NumberCell scaled(FieldRef field, int factor, FieldType preRound)
{
    NumberCell c = wholeNumber(field);
    c.mul = factor;
    c.preRound = preRound;
    return c;
}

// Element n of an array field.
constexpr FieldRef element(FieldRef first, int n, std::size_t stride)
{
    first.offset += static_cast<std::uint32_t>(static_cast<std::size_t>(n) * stride);
    return first;
}

constexpr std::array<Column, AprsColumnCount> aprsColumns()
{
    std::array<Column, AprsColumnCount> columns{};
    int id = 0;
    auto add = [&](TextSpec header, CellCodec cell) {
        columns[static_cast<std::size_t>(id)] = column(static_cast<std::int16_t>(id + 1), header, cell);
        ++id;
    };
    add(text(29935), plainCell(AP(AprsTxSpace)));
    add(text(29936), plainCell(AP(AprsFixTime)));
    add(text(29953), plainCell(AP(AprsRoamSet)));
    add(text(29938), plainCell(AP(FixPoinsion)));
    add(text(u"LatiDegree"), plainCell(AP(LatiDegree)));
    add(text(u"LatiMinInt"), plainCell(AP(LatiMinInt)));
    add(text(u"LatiMinMark"), plainCell(AP(LatiMinMark)));
    add(text(29947), plainCell(AP(LatiKind)));
    add(text(u"LongtiDegree"), plainCell(AP(LongtiDegree)));
    add(text(u"LongtiMinInt"), plainCell(AP(LongtiMinInt)));
    add(text(u"LongtiMinMark"), plainCell(AP(LongtiMinMark)));
    add(text(29948), plainCell(AP(LongtiKind)));
    for (int n = 0; n < 8; ++n) {
        add(withPiece(text(u"channel"), numberPiece(n + 1)), plainCell(element(QM_CSV_FIRST(APRSData, DigiUpChan), n, 2)));
        add(withPiece(text(u"slot"), numberPiece(n + 1)), plainCell(element(QM_CSV_FIRST(APRSData, DigiAprsSlot), n, 1)));
        add(withPiece(text(u"Aprs Tg"), numberPiece(n + 1)), plainCell(element(QM_CSV_FIRST(APRSData, DigiUpTg), n, 4)));
        add(withPiece(text(u"Call Type"), numberPiece(n + 1)), plainCell(element(QM_CSV_FIRST(APRSData, DigiUpCallType), n, 1)));
    }
    add(text(29916), plainCell(AP(DigiUpId)));
    add(text(29952), plainCell(AP(DigiUpAttr)));
    add(text(29954), plainCell(AP(AprsBsEnWait)));
    add(text(29937), plainCell(AP(AprsBeep)));
    add(text(29906), plainCell(AP(DestAdd)));
    add(text(29943), plainCell(AP(DestId)));
    add(text(29907), plainCell(AP(SourceAdd)));
    add(text(29944), plainCell(AP(SourceId)));
    add(text(29909), plainCell(AP(GpsTable)));
    add(text(29910), plainCell(AP(GpsIcon)));
    add(text(29908), plainCell(AP(GateAdd)));
    add(text(29911), plainCell(AP(AprsTxText)));
    add(text(29905), plainCell(AP(AprsTxFreq)));
    add(text(29931), scaled(AP(AprsTxDelay), 20, FieldType::Int32));
    add(text(29932), plainCell(AP(AprsTxCdt)));
    add(text(29933), plainCell(AP(AprsCtc)));
    add(text(29934), plainCell(AP(AprsDcs)));
    add(text(29946), scaled(AP(AprsPrewave), 10, FieldType::Int16));
    add(text(29945), plainCell(AP(AprsTxPower)));
    constexpr std::size_t Entry = sizeof(AprsCallEntry);
    for (int n = 0; n < 32; ++n) {
        add(withPiece(text(2999715), numberPiece(n + 1)), plainCell(element(CallEntry(Enable), n, Entry)));
        add(withPiece(text(2999716), numberPiece(n + 1)), plainCell(element(CallEntry(CallSign), n, Entry)));
        add(withPiece(text(2999717), numberPiece(n + 1)), plainCell(element(CallEntry(SSID), n, Entry)));
    }
    constexpr auto Checks = langKeyList(2999722, 9);
    for (int k = 0; k < 9; ++k)
        add(TextSpec{{piece(Checks.at(k))}, 1}, plainCell(element(QM_CSV_FIRST(APRSData, AprsRxFilter), k, 1)));
    for (int k = 0; k < 8; ++k) {
        add(withPiece(text(29917), numberPiece(k)), plainCell(element(QM_CSV_FIRST(APRSData, AnaAprsFreq), k, 8)));
        columns[static_cast<std::size_t>(id - 1)].header.restOutsideQuotes = true;
    }
    return columns;
}

constexpr auto AprsColumns = aprsColumns();

} // namespace

const ListTable AprsTable{
    .kind = KindAprs,
    .capacity = 1,
    .mapSize = AprsColumnCount + 1,
    .mapSizeSameName = AprsColumnCount + 1,
    .caption = langKey(29129),
    .place = ListPlace{static_cast<std::uint32_t>(offsetof(DataSet, Aprs)), sizeof(APRSData)},
    .valid = {},
    .written = RecordsWritten::All,
    .columns = AprsColumns,
};

} // namespace qm::csv
