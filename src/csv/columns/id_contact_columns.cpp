// Radio IDs, the analog address book, the digital contacts and the
// received contacts (the ID database). The two contact lists share their
// columns; the digital contacts leave out the optional columns whose flag
// is off, the received contacts write them all.

#include "csv/columns/list_tables.h"

namespace qm::csv {
namespace {

#define ID(member) QM_CSV_FIELD(PersonData, member)
#define AB(member) QM_CSV_FIELD(CBData, member)
#define CT(member) QM_CSV_FIELD(ContactData, member)

// A number makes the record used; anything else clears the ID and the
// record.
constexpr NumberCell usedById(FieldRef field)
{
    NumberCell c = wholeNumber(field, valueOtherwise(0));
    c.valid = ValidRule::Numeric;
    return c;
}

constexpr Column RadioIdColumns[] = {
    recordNumberColumn(text(10100)),
    column(1, text(10101), usedById(ID(Code))),
    column(2, text(10103), plainText(ID(Name))),
};

constexpr TextCell addressNumber()
{
    TextCell c = textWithNul(AB(CallID), ValidRule::Filled);
    c.count = AB(Num);
    return c;
}

constexpr Column AddressBookColumns[] = {
    recordNumberColumn(text(10400)),
    column(1, text(10401), addressNumber()),
    column(2, text(10402), textWithNul(AB(CBName))),
};

constexpr CodeText CallTypes[] = {codeText(1, text(20551)), codeText(2, text(20552)), otherCodes(0, text(20550))};
// Call alerts: online alert reads "friend online alert" for a friend.
constexpr CodeText CallAlerts[] = {
    codeText(1, text(20554)),
    codeText(2, text(20557), CodeText::ExtraClear),
    codeText(2, text(20558), CodeText::ExtraSet),
    readOnly(2, text(u"Online Tips")),
    otherCodes(0, text(20553)),
};

// An optional contact column: its English header, also its language
// text; written while its flag (City, Callsign, State, Country, Remarks)
// is set.
consteval Column optionalColumn(std::int16_t id, std::u16string_view english, TextSpec language, FieldRef field,
                                std::int8_t flag)
{
    return Column{id, Header{text(english), {language}, false}, textWithNul(field), Written::ContactFlag, flag};
}

constexpr Column ContactColumns[] = {
    recordNumberColumn(text(10500)),
    column(1, Header{text(u"Radio ID"), {text(10501)}, false}, usedById(CT(Code))),
    optionalColumn(2, u"Callsign", text(10506), CT(CallSign), 1),
    column(3, Header{text(u"Name"), {text(10503)}, false}, textWithNul(CT(Name))),
    optionalColumn(4, u"City", text(10504), CT(City), 0),
    optionalColumn(5, u"State", text(10507), CT(Prov), 2),
    optionalColumn(6, u"Country", text(10508), CT(Country), 3),
    optionalColumn(7, u"Remarks", text(10509), CT(Remarks), 4),
    column(8, text(10505), CodeCell{CT(Call_Type), CallTypes, valueOtherwise(0), {}, CodeCell::Bit0}),
    column(9, text(10502), CodeCell{CT(Ring), CallAlerts, valueOtherwise(0), CT(MyFriend), CodeCell::NonZero}),
};

} // namespace

const ListTable RadioIdTable{
    .kind = KindRadioIds,
    .capacity = RadioIdCount,
    .mapSize = 3,
    .mapSizeSameName = 3,
    .caption = langKey(29111),
    .place = QM_CSV_LIST(RadioIDs, PersonData),
    .valid = ID(Valid),
    .written = RecordsWritten::InUse,
    .columns = RadioIdColumns,
};

const ListTable AddressBookTable{
    .kind = KindAddressBook,
    .capacity = AddressBookCount,
    .mapSize = 3,
    .mapSizeSameName = 3,
    .caption = langKey(29114),
    .place = QM_CSV_LIST(AddressBook, CBData),
    .valid = AB(Valid),
    .written = RecordsWritten::InUse,
    .columns = AddressBookColumns,
};

const ListTable ContactTable{
    .kind = KindContacts,
    .capacity = ContactCount,
    .mapSize = 10,
    .mapSizeSameName = 10,
    .caption = langKey(29115),
    .place = QM_CSV_LIST(Contacts, ContactData),
    .valid = CT(Valid),
    .written = RecordsWritten::InUse,
    .columns = ContactColumns,
    .contactFlags = true,
};

const ListTable IdDatabaseTable{
    .kind = KindIdDatabase,
    .capacity = RxContactCount,
    .mapSize = 10,
    .mapSizeSameName = 10,
    .caption = langKey(29125),
    .place = QM_CSV_LIST(RxContacts, ContactData),
    .valid = CT(Valid),
    .written = RecordsWritten::InUse,
    .columns = ContactColumns,
};

} // namespace qm::csv
