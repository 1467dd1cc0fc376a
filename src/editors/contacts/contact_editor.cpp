/*
 * Edits one contact in the working copy edit_, taken from Contacts or RxContacts by the list type.
 * show sets which boxes are visible and fills the call type list, then runs showRecord with
 * loading_ set. Choosing a call type through choose runs callTypeRule, which rebuilds the ring
 * list in fillRings and sets or frees the all-call ID. idRule runs when the ID box is left and
 * again before a store. keepCheck and ownCheck can refuse a store, and writeFields overlays the
 * boxes, ring value and call type on a copy of edit_ before writing it to its list.
 */
#include "editors/contacts/contact_editor.h"

#include "codeplug/digit_text.h"
#include "codeplug/list_type.h"
#include "codeplug/lookups.h"
#include "codeplug/row_operations.h"
#include "editors/contacts/id_text.h"
#include "program/program_context.h"

#include <algorithm>

namespace qm {
namespace {

constexpr LangKey RingNoneText = langKey(20553);
constexpr LangKey RingText = langKey(20554);
constexpr LangKey OnlineAlertText = langKey(20557);
constexpr LangKey FriendAlertText = langKey(20558);
constexpr LangKey NumberTakenText = langKey(99001);
constexpr LangKey OnlyGroupCallText = langKey(99006);
constexpr int PrivateCall = 0;
constexpr int GroupCall = 1;
constexpr int AllCall = 2;

// The all-call ID as the box holds it, compared with the box text to detect and lock an all-call
// ID.
const std::u16string AllCallText = u"16777215";

} // namespace

ContactEditor::ContactEditor(ProgramContext& ctx) : RecordModel(ContactControlEnd), ctx_(ctx), texts_(ctx)
{
    for (const ContactBox& box : contactBoxes()) {
        const bool id = box.control == ContactIdBox;
        form_.define(box.control, ControlKind::Box,
                     {id ? BoxChars::Digits : BoxChars::Any, box.maxBytes, id});
        form_.define(box.label, ControlKind::Label);
    }
    for (const ContactChoiceDesign& choice : contactChoices()) {
        form_.define(choice.control, ControlKind::Choice);
        form_.define(choice.label, ControlKind::Label);
    }
}

// ---- Showing ----

void ContactEditor::show(const DataSet& data, const RecordPosition& position)
{
    // The data set is kept by pointer because allCallFree scans its list later; the set must
    // outlive the shown record.
    data_ = &data;
    listType_ = position.listType;
    index_ = position.recordIndex;
    edit_ = listType_ == LtContacts ? data.Contacts.at(static_cast<std::size_t>(index_))
                                    : data.RxContacts.at(static_cast<std::size_t>(index_));
    names_.show(data, listType_, index_);

    for (const ContactBox& box : contactBoxes()) {
        form_.setText(box.label, texts_.text(box.labelText));
        // Received contacts show every box. For digital contacts, an optional box follows its
        // switch, e.g. the state box (column 2) reads extendedOptions at ExtCity + 2.
        const bool shown = box.column < 0 || listType_ != LtContacts ||
                           ctx_.settings.extendedOptions[ExtCity + static_cast<std::size_t>(box.column)] != 0;
        form_.setVisible(box.control, shown);
        form_.setVisible(box.label, shown);
    }
    for (const ContactChoiceDesign& choice : contactChoices())
        form_.setText(choice.label, texts_.text(choice.labelText));
    std::vector<std::u16string> callTypes;
    for (int type = PrivateCall; type <= AllCall; ++type)
        callTypes.push_back(getCallTypeText(texts_, type));
    form_.setItems(ContactCallTypeChoice, std::move(callTypes));
    // The list is at private call before showRecord runs; choose runs callTypeRule only when
    // setIndex returns true.
    form_.setIndex(ContactCallTypeChoice, PrivateCall);

    // While loading_ is set, callTypeRule keeps an all-call ID shown under another call type.
    loading_ = true;
    showRecord();
    loading_ = false;
    // The lock follows the ID text alone, so an all-call ID shown under group call is also locked.
    form_.setEnabled(ContactIdBox, form_[ContactIdBox].text != AllCallText);
}

void ContactEditor::showRecord()
{
    if (edit_.Valid > 0) {
        for (const ContactBox& box : contactBoxes())
            form_.setText(box.control, box.read(edit_));
        // A stored call type outside 0..2 shows as private call.
        const int storedType = edit_.Call_Type >= 0 && edit_.Call_Type <= 2 ? edit_.Call_Type : PrivateCall;
        choose(ContactCallTypeChoice, storedType);
    } else {
        form_.setText(ContactIdBox, {});
        form_.setText(ContactNameBox, names_.defaultName(ctx_.ansiCodePage));
        // An unused received contact keeps the private call set in show.
        if (listType_ == LtContacts)
            choose(ContactCallTypeChoice, GroupCall);
    }
    // Only an opened record passes its friend mark; callTypeRule always passes false.
    fillRings(callType(), edit_.MyFriend == 1);
}

void ContactEditor::fillRings(int callType, bool friendMark)
{
    std::vector<std::u16string> rows{texts_.text(RingNoneText)};
    if (callType == PrivateCall) {
        // A friend's online alert has a text of its own.
        ringValues_ = {0, 1, 2};
        rows.push_back(texts_.text(RingText));
        rows.push_back(texts_.text(friendMark ? FriendAlertText : OnlineAlertText));
    } else {
        // Group and all call offer none and online alert, with values 0 and 2; a stored Ring of 1
        // then finds no match and shows row 0.
        ringValues_ = {0, 2};
        rows.push_back(texts_.text(OnlineAlertText));
    }
    form_.setItems(ContactRingChoice, std::move(rows));
    form_.setEnabled(ContactRingChoice, callType != AllCall);
    // A ring value the call type does not offer shows the first row.
    const auto at = std::find(ringValues_.begin(), ringValues_.end(), edit_.Ring);
    form_.setIndex(ContactRingChoice, at == ringValues_.end() ? 0 : static_cast<int>(at - ringValues_.begin()));
}

// ---- The user's changes ----

void ContactEditor::choose(int control, int index)
{
    // Only the call type list has a rule; the ring list just takes its index.
    if (form_.setIndex(control, index) && control == ContactCallTypeChoice)
        callTypeRule();
}

void ContactEditor::callTypeRule()
{
    const int type = callType();
    fillRings(type, false);
    if (type == AllCall) {
        // When another contact holds the ID, choosing group call falls back and runs this rule
        // again, which rebuilds the rings and frees the box.
        if (allCallFree()) {
            form_.setText(ContactIdBox, AllCallText);
            form_.setEnabled(ContactIdBox, false);
        } else {
            choose(ContactCallTypeChoice, GroupCall);
        }
        return;
    }
    // Opening a record keeps the ID it holds; the store step decides.
    if (!loading_ && form_[ContactIdBox].text == AllCallText)
        form_.setText(ContactIdBox, {});
    form_.setEnabled(ContactIdBox, true);
}

void ContactEditor::editText(int control, std::u16string_view text)
{
    form_.setText(control, text);
    for (const ContactBox& box : contactBoxes())
        if (box.control == control)
            form_.limitBytes(control, box.maxBytes, ctx_.ansiCodePage);
}

void ContactEditor::boxLeft(int control)
{
    if (control == ContactIdBox)
        idRule(false);
}

void ContactEditor::beforeStore(StoreMove) { idRule(true); }

void ContactEditor::idRule(bool storing)
{
    const std::optional<std::int64_t> value = digitsNumber(form_[ContactIdBox].text);
    // A text that digitsNumber gives no value for empties the box.
    if (!value) {
        form_.setText(ContactIdBox, {});
        return;
    }
    // A larger value is held to the all-call ID, e.g. 20000000 shows as 16777215.
    form_.setText(ContactIdBox, numToText(static_cast<std::int32_t>(std::min<std::int64_t>(*value, AllCallId))));
    // A larger number reads as the all-call ID; its rules follow the next
    // time the box is left, or at the store.
    if (*value < AllCallId || (*value > AllCallId && !storing))
        return;
    // When the ID is taken at a store, neither branch runs, so the ID stays in the box for
    // ownCheck to refuse.
    if (allCallFree()) {
        choose(ContactCallTypeChoice, AllCall);
    } else if (!storing) {
        choose(ContactCallTypeChoice, GroupCall);
        form_.setText(ContactIdBox, {});
    }
}

bool ContactEditor::allCallFree() const
{
    auto holds = [this](const auto& list) {
        for (std::size_t i = 0; i < list.size(); ++i)
            if (static_cast<int>(i) != index_ && list[i].Valid > 0 && list[i].Code == AllCallId)
                return true;
        return false;
    };
    return listType_ == LtContacts ? !holds(data_->Contacts) : !holds(data_->RxContacts);
}

// ---- Storing ----

std::u16string ContactEditor::keyField() const
{
    const std::u16string name = rtrimNullStr(form_[ContactNameBox].text);
    // An empty ID makes the whole key empty, whatever the name holds.
    return rtrimNullStr(form_[ContactIdBox].text).empty() ? std::u16string{} : name;
}

std::optional<Refusal> ContactEditor::keepCheck(const DataSet& data, int recordIndex) const
{
    // The rule applies only to digital contacts for which isOnlyType1Contact holds; it refuses
    // unless the ID is filled and group call is chosen.
    if (listType_ != LtContacts || !isOnlyType1Contact(data, recordIndex))
        return std::nullopt;
    if (rtrimNullStr(form_[ContactIdBox].text).empty() || callType() != GroupCall)
        return Refusal{OnlyGroupCallText};
    return std::nullopt;
}

std::optional<Refusal> ContactEditor::ownCheck(const DataSet&, int)
{
    // A taken all-call ID, as an import can leave it on another call type.
    if (form_[ContactIdBox].text == AllCallText && !allCallFree())
        return Refusal{NumberTakenText, ContactIdBox};
    return std::nullopt;
}

void ContactEditor::writeFields(DataSet& data, int recordIndex)
{
    ContactData stored = edit_;
    // The ID table entry has no writer, so Code is set here from the box's digits, 0 when they
    // give no number.
    stored.Code = static_cast<std::int32_t>(digitsNumber(form_[ContactIdBox].text).value_or(0));
    for (const ContactBox& box : contactBoxes())
        if (box.write)
            box.write(stored, rtrimNullStr(form_[box.control].text));
    const int row = form_[ContactRingChoice].index;
    // A ring row outside ringValues_ stores 0.
    stored.Ring = static_cast<std::int16_t>(row >= 0 && row < static_cast<int>(ringValues_.size())
                                                ? ringValues_[static_cast<std::size_t>(row)]
                                                : 0);
    stored.Call_Type = static_cast<std::int16_t>(callType());
    // Group and all call clear the friend mark; private call keeps the one edit_ holds.
    if (stored.Call_Type > 0)
        stored.MyFriend = 0;
    if (listType_ == LtContacts)
        data.Contacts.at(static_cast<std::size_t>(recordIndex)) = stored;
    else
        data.RxContacts.at(static_cast<std::size_t>(recordIndex)) = stored;
}

} // namespace qm
