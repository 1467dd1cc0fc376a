/*
 * Backs the one-key settings dialog: three grid pages (quick calls, state texts, hot keys) over a
 * private copy of the data set's OneKey block. The constructor paints every row's texts and
 * enabled flags. open builds an editor for one enabled cell and remembers its page, row and
 * column. chooseItem, editText and pickContact change only that editor, and commit writes it into
 * the copy and repaints the row. store copies the whole block into a data set. Contacts, prepared
 * messages and encode IDs are read from the data set given at construction.
 */
#include "editors/contacts/one_key_model.h"

#include "codeplug/choice_lists.h"
#include "codeplug/data_set.h"
#include "codeplug/digit_text.h"
#include "codeplug/fixed_text.h"
#include "codeplug/grid_cells.h"
#include "codeplug/lookups.h"
#include "codeplug/reference_checks.h"
#include "codeplug/reference_upkeep.h"
#include "codeplug/text_cleanup.h"
#include "common/lang_texts.h"
#include "platform/number_text.h"

#include <algorithm>

namespace qm {
namespace {

constexpr LangKey NoneText = langKey(30350);
constexpr std::u16string_view QuickCallStem = u"QuickCall ";

constexpr int MenuKey = 1;
constexpr int CallKey = 0;
constexpr int QuickCallTarget = 1;
constexpr int ContactTarget = 2;
constexpr int SmsKind = 4;
constexpr int StateTextKind = 6;
// Contact targets are 1-based record numbers, so the largest one is the contact count.
constexpr int MaxContactNumber = ContactCount;

// Hot key columns.
enum : int { KindColumn = 1, MenuColumn, TargetListColumn, TargetColumn, CallKindColumn, ContentColumn };

// Kinds 4 and 6 carry content picked from the prepared messages or the state texts.
bool isMessageKind(int callKind) { return callKind == SmsKind || callKind == StateTextKind; }
// Kinds 1 to 3 are the ones paintHotKey derives again from the target contact's call type.
bool isContactCallKind(int callKind) { return callKind >= 1 && callKind <= 3; }

// The cell states of a hot key's row: the first rule that matches the key
// (-1 matches any value) gives columns 2 to 6; column 1 is always enabled.
// A key kind or target list outside its list leaves only the cells before
// it that still apply.
struct CellStateRule {
    int kind;
    int callAttr;
    bool messageKind;  // only a call kind 4 or 6 matches
    std::array<bool, 5> columns;
};
constexpr bool E = true;
constexpr bool D = false;
// Order matters, since the first match wins. The message-kind contact rule comes before the
// general contact rule, and the final rule matches any key. For example, a call key aimed at a
// contact with call kind 5 fails the fourth rule and matches the fifth, which enables columns 3 to
// 5 and disables content.
constexpr CellStateRule CellStateRules[] = {
    {MenuKey, -1, false, {E, D, D, D, D}},
    {CallKey, 0, false, {D, E, D, D, D}},
    {CallKey, QuickCallTarget, false, {D, E, E, D, D}},
    {CallKey, ContactTarget, true, {D, E, E, E, E}},
    {CallKey, ContactTarget, false, {D, E, E, E, D}},
    {CallKey, -1, false, {D, E, D, D, D}},
    {-1, -1, false, {D, D, D, D, D}},
};

struct PageDesign {
    int rows;
    int columns;
};
// Column counts include column 0, the row label, which open never edits.
constexpr PageDesign Pages[OneKeyPageCount] = {{QuickCallCount, 3}, {StateTextCount, 2}, {HotKeyCount, HotKeyColumns}};

std::vector<std::u16string> withNone(const LangTexts& texts, std::vector<std::u16string> items)
{
    items.insert(items.begin(), texts.text(NoneText));
    return items;
}

// The row of a fixed list showing text; the first row when none does.
int rowOfText(const std::vector<std::u16string>& items, std::u16string_view text)
{
    const auto it = std::find(items.begin(), items.end(), text);
    // An item no longer in the list falls back to row 0, which is the none item on lists built by
    // withNone.
    return it == items.end() ? 0 : static_cast<int>(it - items.begin());
}

// A list editor showing the row whose text the cell shows.
OneKeyEditor listShowing(std::vector<std::u16string> items, std::u16string_view shown)
{
    OneKeyEditor list;
    list.kind = OneKeyEditorKind::List;
    list.chosen = rowOfText(items, shown);
    list.items = std::move(items);
    return list;
}

} // namespace

HotKeyCellStates hotKeyCellStates(const OneKeyEntry& key)
{
    // The last rule matches any key, so columns 2 to 6 are always set by some rule; the loop
    // copies the first match only.
    HotKeyCellStates states{};
    states[KindColumn] = true;
    for (const CellStateRule& rule : CellStateRules) {
        if ((rule.kind >= 0 && rule.kind != key.Kind) || (rule.callAttr >= 0 && rule.callAttr != key.CallAttr) ||
            (rule.messageKind && !isMessageKind(key.CallKind)))
            continue;
        std::copy(rule.columns.begin(), rule.columns.end(), states.begin() + MenuColumn);
        break;
    }
    return states;
}

OneKeyModel::OneKeyModel(const DataSet& data, const LangTexts& texts, int codePage)
    : data_(data), texts_(texts), codePage_(codePage), copy_(data.Globe.OneKey)
{
    systems_ = withNone(texts, textsOf(texts, {langKey(30351), langKey(30352), langKey(30353)}));
    keyKinds_ = textsOf(texts, {langKey(30354), langKey(30355)});
    menus_ = withNone(texts, textsOf(texts, {langKey(30370), langKey(30371), langKey(30372), langKey(30373),
                                             langKey(30374), langKey(30375), langKey(30376), langKey(30377),
                                             langKey(30378), langKey(30379), langKey(30380), langKey(30381),
                                             langKey(30382)}));
    targetLists_ = withNone(texts, textsOf(texts, {langKey(30356), langKey(30357)}));
    callKinds_ = withNone(texts, textsOf(texts, {langKey(30358), langKey(30359), langKey(30383), langKey(30360),
                                                 langKey(30361), langKey(30362)}));
    // -1 marks a row with no contact target; paintHotKey fills in real IDs.
    keyIds_.fill(-1);
    for (int page = 0; page < OneKeyPageCount; ++page) {
        // Rows are 1-based in the interface and stored 0-based, hence the row - 1 used throughout.
        rows_[static_cast<std::size_t>(page)].resize(static_cast<std::size_t>(rowCount(page)));
        for (int row = 1; row <= rowCount(page); ++row)
            paint(page, row);
    }
}

int OneKeyModel::rowCount(int page) { return Pages[page].rows; }

int OneKeyModel::columnCount(int page) { return Pages[page].columns; }

std::u16string OneKeyModel::header(int page, int column) const
{
    // Header tags run 10 per page from 30310, plus the column; page 2, column 3 gives tag 30333.
    return texts_.text(LangKey::fromTag(30310 + 10 * page + column));
}

std::u16string OneKeyModel::rowLabel(int page, int row) const
{
    return page == HotKeyPage ? getKeyNameText(texts_, row) : decimalText(row);
}

const std::u16string& OneKeyModel::cellText(int page, int row, int column) const
{
    return rows_.at(static_cast<std::size_t>(page)).at(static_cast<std::size_t>(row - 1)).texts.at(
        static_cast<std::size_t>(column));
}

bool OneKeyModel::cellEnabled(int page, int row, int column) const
{
    return rows_.at(static_cast<std::size_t>(page)).at(static_cast<std::size_t>(row - 1)).enabled.at(
        static_cast<std::size_t>(column));
}

int OneKeyModel::contactOf(std::int32_t callList) const
{
    if (callList < 1 || callList > MaxContactNumber)
        return -1;
    const int index = callList - 1;
    // A 1-based number maps to a record index only when that contact is in use. Otherwise the
    // result is -1, as it is for 0 or a number past ContactCount.
    return data_.Contacts[static_cast<std::size_t>(index)].Valid > 0 ? index : -1;
}

bool OneKeyModel::quickCallInUse(std::int32_t number) const
{
    // Quick call n is in use when entry n - 1 has a kind above 0.
    return number >= 1 && number <= QuickCallCount && copy_.Q_Call[static_cast<std::size_t>(number - 1)].Kind > 0;
}

std::vector<std::u16string> OneKeyModel::contentItems(int callKind) const
{
    std::vector<std::u16string> items{texts_.text(NoneText)};
    if (callKind == SmsKind) {
        // Items are the IDs of in-use entries as decimal text after the none item; storeHotKey
        // reads the ID back from the chosen item's text.
        for (const PreSMSData& sms : data_.preparedSms())
            if (sms.Valid > 0)
                items.push_back(decimalText(sms.ID));
    } else if (callKind == StateTextKind) {
        for (const StateTextEntry& text : copy_.S_Content)
            if (text.Valid > 0)
                items.push_back(decimalText(text.ID));
    }
    return items;
}

std::vector<std::u16string> OneKeyModel::quickCallItems() const
{
    std::vector<std::u16string> items{texts_.text(NoneText)};
    for (int n = 1; n <= QuickCallCount; ++n)
        if (quickCallInUse(n))
            items.push_back(std::u16string(QuickCallStem) + decimalText(n));
    return items;
}

void OneKeyModel::paint(int page, int row)
{
    Row& cells = rows_[static_cast<std::size_t>(page)][static_cast<std::size_t>(row - 1)];
    cells.enabled.fill(true);
    // Column 0 holds the row label and is never editable; every other quick call and state text
    // cell stays enabled.
    cells.enabled[0] = false;
    switch (page) {
    case QuickCallPage: {
        const QuickCallEntry& call = copy_.Q_Call[static_cast<std::size_t>(row - 1)];
        cells.texts[1] = getComboItem(systems_, call.Kind);
        // A Call_ID below 1 shows the none text.
        cells.texts[2] = call.Call_ID < 1 ? texts_.text(NoneText) : decimalText(call.Call_ID);
        break;
    }
    case StateTextPage: {
        const StateTextEntry& text = copy_.S_Content[static_cast<std::size_t>(row - 1)];
        // An unused state text shows empty, even though storeStateText leaves its old text in the
        // record.
        cells.texts[1] = text.Valid < 1 ? std::u16string{} : text.Content.text();
        break;
    }
    default: paintHotKey(row); break;
    }
}

void OneKeyModel::paintHotKey(int row)
{
    const auto key = static_cast<std::size_t>(row - 1);
    OneKeyEntry& entry = copy_.OneKeys[key];
    // A contact key's call kind follows its contact's call type; none once
    // the contact is gone.
    const int contact = contactOf(entry.CallList);
    // This writes into copy_, so a repaint alone can change CallKind, and store carries the
    // change. For example, a contact that has gone out of use sets the kind to 0.
    if (entry.Kind == CallKey && entry.CallAttr == ContactTarget && isContactCallKind(entry.CallKind))
        entry.CallKind = static_cast<std::int16_t>(
            contact < 0 ? 0 : callTypeToOneKeyType(data_.Contacts[static_cast<std::size_t>(contact)].Call_Type) + 1);

    Row& cells = rows_[HotKeyPage][key];
    const std::u16string none = texts_.text(NoneText);
    cells.texts[KindColumn] = getComboItem(keyKinds_, entry.Kind);
    cells.texts[MenuColumn] = getComboItem(menus_, entry.MenuType);
    cells.texts[TargetListColumn] = getComboItem(targetLists_, entry.CallAttr);
    keyIds_[key] = -1;
    std::u16string& target = cells.texts[TargetColumn];
    target = none;
    // A quick-call target shows only while that quick call is in use. A contact target shows the
    // name for any number in range, and its ID and call type text are kept for the contact picker.
    if (entry.CallList >= 1 && entry.CallAttr == QuickCallTarget && quickCallInUse(entry.CallList)) {
        target = std::u16string(QuickCallStem) + decimalText(entry.CallList);
    } else if (entry.CallList >= 1 && entry.CallAttr == ContactTarget && entry.CallList <= MaxContactNumber) {
        const long index = entry.CallList - 1;
        target = getContactName(data_, index);
        keyIds_[key] = getContactID(data_, index);
        keyCallTypes_[key] = getContactCallTypeText(data_, texts_, index);
    }
    cells.texts[CallKindColumn] = getComboItem(callKinds_, entry.CallKind);
    std::u16string& content = cells.texts[ContentColumn];
    content = none;
    const int id = entry.Content_ID;
    // Content shows a one-line form of the message when the ID names an in-use entry of the list
    // that matches the kind; every other case shows none.
    if (entry.CallKind == SmsKind && id >= 1 && id <= SmsCount) {
        const PreSMSData& sms = data_.preparedSms()[static_cast<std::size_t>(id - 1)];
        if (sms.Valid > 0)
            content = getOneLineText(sms.Context.raw());
    } else if (entry.CallKind == StateTextKind && id >= 1 && id <= StateTextCount) {
        const StateTextEntry& text = copy_.S_Content[static_cast<std::size_t>(id - 1)];
        if (text.Valid > 0)
            content = getOneLineText(text.Content.raw());
    }
    // The cell state rules replace the all-true fill that paint set before the call.
    cells.enabled = hotKeyCellStates(entry);
}

const OneKeyEditor& OneKeyModel::open(int page, int row, int column)
{
    // editor_ is reset first, so an out-of-range or disabled cell returns an editor of kind None,
    // which commit and the edit calls ignore.
    editor_ = {};
    if (page < 0 || page >= OneKeyPageCount || row < 1 || row > rowCount(page) || column < 1 ||
        column >= columnCount(page) || !cellEnabled(page, row, column))
        return editor_;
    switch (page) {
    case QuickCallPage: editor_ = openQuickCall(row, column); break;
    case StateTextPage:
        editor_.kind = OneKeyEditorKind::Text;
        editor_.text = cellText(page, row, column);
        // State texts are edited as free text, which editText cuts to StateTextBytes.
        editor_.maxLength = StateTextBytes;
        break;
    default: editor_ = openHotKey(row, column); break;
    }
    page_ = page;
    row_ = row;
    column_ = column;
    return editor_;
}

OneKeyEditor OneKeyModel::openQuickCall(int row, int column) const
{
    const std::u16string& shown = cellText(QuickCallPage, row, column);
    if (column == 1)
        return listShowing(systems_, shown);
    const int kind = copy_.Q_Call[static_cast<std::size_t>(row - 1)].Kind;
    // A quick call with no system (kind 0) has no number editor.
    if (kind <= 0)
        return {};
    std::vector<std::u16string> numbers = kind == 1   ? showCblDTMFID(data_)
                                          : kind == 2 ? showCbl2ToneID(data_)
                                          : kind == 3 ? showCbl5ToneID(data_)
                                                      : std::vector<std::u16string>{};
    // The number list follows the kind: DTMF IDs for 1, two-tone IDs for 2 and five-tone IDs for
    // 3. Any other kind gives only the none item.
    return listShowing(withNone(texts_, std::move(numbers)), shown);
}

OneKeyEditor OneKeyModel::openHotKey(int row, int column)
{
    const auto key = static_cast<std::size_t>(row - 1);
    const OneKeyEntry& entry = copy_.OneKeys[key];
    const std::u16string& shown = cellText(HotKeyPage, row, column);
    auto list = [&](std::vector<std::u16string> items) { return listShowing(std::move(items), shown); };
    switch (column) {
    case KindColumn: return list(keyKinds_);
    case MenuColumn: return list(menus_);
    case TargetListColumn: return list(targetLists_);
    case TargetColumn:
        if (entry.CallAttr == ContactTarget) {
            OneKeyEditor button;
            button.kind = OneKeyEditorKind::ContactButton;
            button.text = shown;
            return button;
        }
        // A contact target opens the contact button and a quick-call target lists the quick calls
        // in use; any other target list opens nothing.
        return entry.CallAttr == QuickCallTarget ? list(quickCallItems()) : OneKeyEditor{};
    case CallKindColumn: {
        // filteredCallKinds_ maps list rows back to call kinds for storeHotKey. The rows are none,
        // then the contact's own kind when that contact is in use, then 4, 5 and 6. With an in-use
        // contact of kind 2 the rows stand for 0, 2, 4, 5 and 6.
        filteredCallKinds_ = {0};
        const int contact = contactOf(entry.CallList);
        if (contact >= 0)
            filteredCallKinds_.push_back(
                callTypeToOneKeyType(data_.Contacts[static_cast<std::size_t>(contact)].Call_Type) + 1);
        filteredCallKinds_.insert(filteredCallKinds_.end(), {4, 5, 6});
        std::vector<std::u16string> items;
        for (int kind : filteredCallKinds_)
            items.push_back(callKinds_[static_cast<std::size_t>(kind)]);
        return list(std::move(items));
    }
    case ContentColumn: {
        if (!isMessageKind(entry.CallKind))
            return {};
        // The shown row is found by the stored ID's text rather than the cell's, because the cell
        // shows the message text, not its ID.
        return listShowing(contentItems(entry.CallKind), decimalText(entry.Content_ID));
    }
    default: return {};
    }
}

void OneKeyModel::chooseItem(int index)
{
    // An index outside the list, or any editor that is not a list, leaves the choice as it was.
    if (editor_.kind == OneKeyEditorKind::List && index >= 0 && index < static_cast<int>(editor_.items.size()))
        editor_.chosen = index;
}

void OneKeyModel::editText(std::u16string_view text)
{
    if (editor_.kind != OneKeyEditorKind::Text)
        return;
    // The text is cut first to maxLength characters, then to StateTextBytes in the code page.
    std::u16string limited(text.substr(0, static_cast<std::size_t>(editor_.maxLength)));
    editor_.text = limitToBytes(limited, StateTextBytes, codePage_);
}

void OneKeyModel::pickContact(const ContactPicker& picker)
{
    if (editor_.kind != OneKeyEditorKind::ContactButton || !picker)
        return;
    const auto key = static_cast<std::size_t>(row_ - 1);
    ContactPickRequest request;
    // The picker opens on the cell's current contact and offers a none entry. When nothing is
    // chosen, the editor and the row's ID and call type stay as they were.
    request.current = {editor_.text, keyIds_[key], keyCallTypes_[key]};
    request.offerNone = true;
    const std::optional<ContactChoice> chosen = picker(request);
    if (!chosen)
        return;
    // Only the editor text and the row's ID and call type text change here; storeHotKey resolves
    // them to a record at commit.
    editor_.text = chosen->name;
    keyIds_[key] = chosen->id;
    keyCallTypes_[key] = chosen->callTypeText;
}

void OneKeyModel::commit()
{
    if (editor_.kind == OneKeyEditorKind::None)
        return;
    switch (page_) {
    case QuickCallPage: storeQuickCall(row_, column_); break;
    case StateTextPage: storeStateText(row_); break;
    default: storeHotKey(row_, column_); break;
    }
    editor_ = {};
    // Repainting after the store derives the texts again and, for hot keys, the call kind and cell
    // states.
    paint(page_, row_);
}

void OneKeyModel::storeQuickCall(int row, int column)
{
    QuickCallEntry& call = copy_.Q_Call[static_cast<std::size_t>(row - 1)];
    if (column == 2) {
        // Column 2 stores the number read from the chosen item's text.
        call.Call_ID = static_cast<std::int16_t>(strToLong(getComboItem(editor_.items, editor_.chosen), 0));
        return;
    }
    // A negative chosen index, meaning nothing is chosen, stores kind 0.
    call.Kind = static_cast<std::int16_t>(std::max(editor_.chosen, 0));
    // The number stays while it names an encode entry in use of the new kind.
    const int n = call.Call_ID;
    const int kept = call.Kind == 1 ? getValidDTMF(data_, n)
                     : call.Kind == 2 ? getValid2Tone(data_, n)
                     : call.Kind == 3 ? getValid5Tone(data_, n)
                                      : 0;
    call.Call_ID = static_cast<std::int16_t>(kept);
}

void OneKeyModel::storeStateText(int row)
{
    StateTextEntry& entry = copy_.S_Content[static_cast<std::size_t>(row - 1)];
    const std::u16string text = rtrimNullStr(editor_.text);
    if (text.empty()) {
        entry.Valid = 0;  // the old text stays in the record
        return;
    }
    entry.Valid = 1;
    entry.Content.assignWithNul(text);
}

void OneKeyModel::storeHotKey(int row, int column)
{
    OneKeyEntry& entry = copy_.OneKeys[static_cast<std::size_t>(row - 1)];
    // A negative chosen index becomes row 0, which is the none item on the lists that have one.
    const auto chosen = static_cast<std::int16_t>(std::max(editor_.chosen, 0));
    switch (column) {
    case KindColumn: entry.Kind = chosen; break;
    case MenuColumn: entry.MenuType = chosen; break;
    case TargetListColumn:
        entry.CallAttr = chosen;
        // Changing the target list keeps CallList only while it still names an in-use target of
        // the new list; otherwise CallList becomes 0.
        if (!(entry.CallAttr == QuickCallTarget && quickCallInUse(entry.CallList)) &&
            !(entry.CallAttr == ContactTarget && contactOf(entry.CallList) >= 0))
            entry.CallList = 0;
        break;
    case TargetColumn:
        if (editor_.kind == OneKeyEditorKind::ContactButton) {
            const std::u16string selector = decimalText(keyIds_[static_cast<std::size_t>(row - 1)]) + u" " +
                                            keyCallTypes_[static_cast<std::size_t>(row - 1)];
            // The contact is found again from its ID and call type text joined by a blank, and 1
            // is added to make the 1-based CallList.
            entry.CallList = static_cast<std::int32_t>(findContactByText(data_, texts_, selector) + 1);
        } else {
            const std::u16string text = getComboItem(editor_.items, editor_.chosen);
            const std::size_t blank = text.find(u' ');
            // A quick call item reads as stem, blank, number, and the number after the first blank
            // is stored, so "QuickCall 7" gives 7. The none row gives 0.
            entry.CallList = editor_.chosen <= 0 || blank == std::u16string::npos
                                 ? 0
                                 : strToLong(std::u16string_view(text).substr(blank + 1), 0);
        }
        break;
    case CallKindColumn:
        // The chosen row is clamped to the last filtered kind, then mapped back to its call kind.
        entry.CallKind = static_cast<std::int16_t>(filteredCallKinds_.at(
            static_cast<std::size_t>(std::min<int>(chosen, static_cast<int>(filteredCallKinds_.size()) - 1))));
        break;
    case ContentColumn:
        // A content ID is kept only for message kinds; any other kind stores 0.
        entry.Content_ID = isMessageKind(entry.CallKind)
                               ? static_cast<std::int16_t>(strToLong(getComboItem(editor_.items, editor_.chosen), 0))
                               : std::int16_t{0};
        break;
    default: break;
    }
}

// The whole copied block replaces the data set's block, including call kinds that a repaint
// changed.
void OneKeyModel::store(DataSet& data) const { data.Globe.OneKey = copy_; }

} // namespace qm
