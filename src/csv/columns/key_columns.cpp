// The 18 one-touch keys, all written, each line starting with the key's
// number (read back as the key's name, else by the line's position). A
// key's target travels as text: "QuickCall " and the quick call's number,
// or the contact's name with its call type and, with the same-name option,
// its ID.

#include "codeplug/lookups.h"
#include "csv/columns/list_tables.h"
#include "csv/import_refs.h"
#include "platform/number_text.h"

namespace qm::csv {
namespace {

// Defines the columns of the one-touch key list. The coded columns turn a key's kind, menu type,
// call target and call kind into texts, and three writer functions turn the key's target into its
// name, call type and contact ID cells. Each writer reads the key at the cell source's index in
// the data set's one-touch key array. CallList is counted from 1, so 0 means no target and the
// lookups receive CallList - 1. The contact-ID column is written only with the same-name option,
// which is why mapSizeSameName is one above mapSize.
#define KEY(member) QM_CSV_FIELD(OneKeyEntry, member)

// CallAttr 1 picks a quick call and 2 picks a contact; any other value falls through to the
// fallback text in writeTarget and to an empty cell in the other writers.
constexpr int QuickCallTarget = 1;
constexpr int ContactTarget = 2;

// The caller must keep s.index within the one-touch key array, because no bound is checked here.
const OneKeyEntry& keyOf(const CellSource& s) { return s.data.Globe.OneKey.OneKeys[static_cast<std::size_t>(s.index)]; }

std::u16string writeTarget(const CellSource& s)
{
    const OneKeyEntry& key = keyOf(s);
    // For example, CallList 3 with CallAttr 1 writes "QuickCall 3".
    if (key.CallList > 0 && key.CallAttr == QuickCallTarget)
        return u"QuickCall " + decimalText(key.CallList);
    // Contact lookups take an index counted from 0, so CallList 5 names the contact at index 4.
    if (key.CallList > 0 && key.CallAttr == ContactTarget)
        return getContactName(s.data, key.CallList - 1);
    // Every other case, including CallList 0, writes the same text that the coded columns use for
    // codes they don't list.
    return s.texts.text(langKey(30350));
}

std::u16string writeTargetCallType(const CellSource& s)
{
    const OneKeyEntry& key = keyOf(s);
    if (key.CallList > 0 && key.CallAttr == ContactTarget)
        return getContactCallTypeText(s.data, s.texts, key.CallList - 1);
    // A quick call or an unset target leaves the call-type cell empty.
    return {};
}

std::u16string writeTargetContactId(const CellSource& s)
{
    const OneKeyEntry& key = keyOf(s);
    // Only a contact target gets an ID, and every other target writes an empty cell.
    return key.CallAttr == ContactTarget ? decimalText(getContactID(s.data, key.CallList - 1)) : std::u16string{};
}

// Kind 0 has its own text and every other kind shares the second one; keyCoded is passed 1 below,
// so a cell that matches neither stores 1.
constexpr CodeText KeyKinds[] = {codeText(0, text(30354)), otherCodes(1, text(30355))};
constexpr CodeText MenuTypes[] = {
    codeText(1, text(30370)),  codeText(2, text(30371)),  codeText(3, text(30372)),  codeText(4, text(30373)),
    codeText(5, text(30374)),  codeText(6, text(30375)),  codeText(7, text(30376)),  codeText(8, text(30377)),
    codeText(9, text(30378)),  codeText(10, text(30379)), codeText(11, text(30380)), codeText(12, text(30381)),
    codeText(13, text(30382)), codeText(14, text(30384)), otherCodes(0, text(30350)),
};
constexpr CodeText CallTargets[] = {codeText(1, text(30356)), codeText(2, text(30357)), otherCodes(0, text(30350))};
constexpr CodeText CallKinds[] = {
    codeText(1, text(30358)), codeText(2, text(30359)), codeText(3, text(30383)), codeText(4, text(30360)),
    codeText(5, text(30361)), codeText(6, text(30362)), otherCodes(0, text(30350)),
};

// unknown is the value that a cell matching none of the texts stores.
constexpr CodeCell keyCoded(FieldRef field, std::span<const CodeText> texts, int unknown)
{
    return CodeCell{field, texts, valueOtherwise(unknown), {}, CodeCell::Bit0};
}

// The column ids are not in order: ids 8 and 7 come right after the target name so that its call
// type and ID follow it on the line. Eight of the nine columns are written without the same-name
// option, which matches mapSize.
constexpr Column OneKeyColumns[] = {
    column(0, text(30330), RecordNumberCell{true}),
    column(1, text(30331), keyCoded(KEY(Kind), KeyKinds, 1)),
    column(2, text(30332), keyCoded(KEY(MenuType), MenuTypes, 0)),
    column(3, text(30333), keyCoded(KEY(CallAttr), CallTargets, 0)),
    column(4, text(30334), RefCell{writeTarget, RefField::TargetName}),
    column(8, text(30334, u" ", 20521), RefCell{writeTargetCallType, RefField::TargetCallType, RefCell::AsCallType}),
    column(7, text(30334, u" ", 20510), RefCell{writeTargetContactId, RefField::TargetContactId, RefCell::AsNumber},
           Written::WithSameName),
    column(5, text(30335), keyCoded(KEY(CallKind), CallKinds, 0)),
    column(6, text(30336), wholeNumber(KEY(Content_ID), valueOtherwise(0))),
};

} // namespace

// There is no valid field and RecordsWritten::All, so every key gets a line whether or not it is
// set.
const ListTable OneTouchKeyTable{
    .kind = KindOneTouchKeys,
    .capacity = OneTouchKeyCount,
    .mapSize = 8,
    .mapSizeSameName = 9,
    .caption = langKey(29124),
    .place = QM_CSV_LIST(Globe.OneKey.OneKeys, OneKeyEntry),
    .valid = {},
    .written = RecordsWritten::All,
    .columns = OneKeyColumns,
};

} // namespace qm::csv
