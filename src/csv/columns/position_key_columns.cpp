// Position zones, AES keys and ARC4 keys: small fixed lists without a
// record-number column, so line k fills entry k. The export never writes
// a key: the key files hold their header line only.

#include "csv/columns/list_tables.h"

namespace qm::csv {
namespace {

#define PZ(member) QM_CSV_FIELD(ZoneBarsData, member)
#define AES(member) QM_CSV_FIELD(AESKeyData, member)
#define ARC4(member) QM_CSV_FIELD(ARC4KeyData, member)

// Minutes "#00.00".
constexpr NumberCell minutes(FieldRef field)
{
    // Two decimals with two integer digits, so 5.5 is written as "05.50". A cell that is not a
    // number fails.
    NumberCell c = fixedNumber(field, 2, failOtherwise());
    c.intDigits = 2;
    return c;
}

// Without a record-number column, line k fills entry k. The kind, item and latitude degree cells
// fall back to 0, 255 and 0, while every other whole-number column takes the default
// failOtherwise, so a non-numeric cell there fails.
constexpr Column PositionZoneColumns[] = {
    column(1, text(22000), wholeNumber(PZ(BarKind), valueOtherwise(0))),
    column(2, text(22001), wholeNumber(PZ(BarItem), valueOtherwise(255))),
    column(3, text(22002), wholeNumber(PZ(LatiDegree), valueOtherwise(0))),
    column(4, text(22005), wholeNumber(PZ(LatiKind))),
    column(5, text(22006), wholeNumber(PZ(LongtiDegree))),
    column(6, text(22009), wholeNumber(PZ(LongtiKind))),
    column(7, text(22003), minutes(PZ(LatiMinInt))),
    column(8, text(22003, u"1"), minutes(PZ(LatiMinMark))),
    column(9, text(22007), minutes(PZ(LongtiMinInt))),
    column(10, text(22007, u"1"), minutes(PZ(LongtiMinMark))),
    column(11, text(22010, u"(", 2999735, u")"), wholeNumber(PZ(BarRange))),
};

// Key texts hold hexadecimal digits only.
constexpr TextCell keyText(FieldRef field)
{
    // Plain text limited to hexadecimal digits, with no count field and no terminating NUL.
    TextCell c = plainText(field);
    c.hexDigits = true;
    return c;
}

// These headers are fixed English texts rather than language keys.
constexpr Column AesKeyColumns[] = {
    column(1, text(u"id"), wholeNumber(AES(KeyNo), valueOtherwise(0))),
    column(2, text(u"num"), wholeNumber(AES(KeyOpt), valueOtherwise(0))),
    column(3, text(u"aeskey"), keyText(AES(KeyText))),
};

// The ARC4 key column is headed "aeskey" as well, so both key lists use the same header for their
// key text.
constexpr Column Arc4KeyColumns[] = {
    column(1, text(u"id"), wholeNumber(ARC4(KeyNo), valueOtherwise(0))),
    column(2, text(u"aeskey"), keyText(ARC4(KeyText))),
};

} // namespace

// There is no valid field and every entry is written, so each position zone gets a line in order.
const ListTable PositionZoneTable{
    .kind = KindPositionZones,
    .capacity = PositionZoneCount,
    .mapSize = 12,
    .mapSizeSameName = 12,
    .caption = langKey(291100),
    .place = QM_CSV_LIST(PositionZones, ZoneBarsData),
    .valid = {},
    .written = RecordsWritten::All,
    .columns = PositionZoneColumns,
};

// RecordsWritten::None with no valid field, so no entry counts as in use.
const ListTable AesKeyTable{
    .kind = KindAesKeys,
    .capacity = AesKeyCount,
    .mapSize = 3,
    .mapSizeSameName = 3,
    .caption = langKey(291101),
    .place = QM_CSV_LIST(AesKeys, AESKeyData),
    .valid = {},
    .written = RecordsWritten::None,
    .columns = AesKeyColumns,
};

// Like the AES keys, no valid field and no records written.
const ListTable Arc4KeyTable{
    .kind = KindArc4Keys,
    .capacity = Arc4KeyCount,
    .mapSize = 2,
    .mapSizeSameName = 2,
    .caption = langKey(291102),
    .place = QM_CSV_LIST(Arc4Keys, ARC4KeyData),
    .valid = {},
    .written = RecordsWritten::None,
    .columns = Arc4KeyColumns,
};

} // namespace qm::csv
