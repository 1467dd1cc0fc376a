/*
 * Keeps the box rules and the control state behind RecordForm. boxAccepts judges a box's whole
 * text by its rule's length and characters, and boxHeldText turns hexadecimal letters to capitals.
 * Every setter that really changes a control goes through changed(), which stamps the control with
 * the next form-wide revision, so the window can re-show only the controls whose revision moved. A
 * setter that finds the value already in place skips changed(), and no revision is raised.
 */
#include "program/record_form.h"

#include "codeplug/text_cleanup.h"
#include "platform/number_text.h"

#include <algorithm>

namespace qm {
namespace {

bool isHexDigit(char16_t c) { return isDigit(c) || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f'); }

// Judges one character at a time, so the order and count of characters are not checked: under
// Number, "1.2.3" passes.
bool charAllowed(BoxChars chars, char16_t c)
{
    switch (chars) {
    case BoxChars::Any: return true;
    case BoxChars::Number: return isDigit(c) || c == u'.';
    case BoxChars::SignedWhole: return isDigit(c) || c == u'-';
    // UTF-16 code units are judged, so each half of a surrogate pair is above 127 and refused.
    case BoxChars::Ascii: return c <= 127;
    case BoxChars::NoBar: return c != u'|';
    case BoxChars::Digits: return isDigit(c);
    case BoxChars::Hex: return isHexDigit(c);
    }
    // Reached only for a value outside the enum's named members, which is then refused.
    return false;
}

} // namespace

bool boxAccepts(const BoxRule& rule, std::u16string_view text)
{
    // maxLength counts UTF-16 code units, so a character outside the basic plane counts as two; a
    // limit of 0 or below means no limit.
    if (rule.maxLength > 0 && text.size() > static_cast<std::size_t>(rule.maxLength))
        return false;
    return std::all_of(text.begin(), text.end(), [&](char16_t c) { return charAllowed(rule.chars, c); });
}

std::u16string boxHeldText(const BoxRule& rule, std::u16string_view text)
{
    std::u16string held(text);
    // Only the Hex rule changes the text, so "1a2f" is held as "1A2F"; every other rule gives the
    // text back unchanged.
    if (rule.chars == BoxChars::Hex)
        for (char16_t& c : held)
            if (c >= u'a' && c <= u'f')
                c = static_cast<char16_t>(c - u'a' + u'A');
    return held;
}

// A count below FirstOwnControl is raised to it, so the standard controls always exist; a count of
// 3 still gives 5 controls.
RecordForm::RecordForm(int count) : controls_(static_cast<std::size_t>(std::max(count, int{FirstOwnControl})))
{
    define(FormCaption, ControlKind::Caption);
    define(PrevButton, ControlKind::Button);
    define(NextButton, ControlKind::Button);
    define(OkButton, ControlKind::Button);
    define(CancelButton, ControlKind::Button);
}

void RecordForm::define(int id, ControlKind kind, BoxRule rule)
{
    FormControl& c = changed(id);
    c.kind = kind;
    c.rule = rule;
}

FormControl& RecordForm::changed(int id)
{
    // An id outside the controls makes at() throw std::out_of_range.
    FormControl& c = controls_.at(static_cast<std::size_t>(id));
    c.revision = ++revision_;
    return c;
}

void RecordForm::setText(int id, std::u16string_view text)
{
    if ((*this)[id].text != text)
        changed(id).text = text;
}

void RecordForm::setItems(int id, std::vector<std::u16string> items)
{
    FormControl& c = changed(id);
    c.items = std::move(items);
    // Replacing the rows always counts as a change, even with the same rows. The choice is
    // cleared, and itemsRevision is set equal to revision so the window gives the new rows to its
    // widget.
    c.index = -1;
    c.itemsRevision = c.revision;
}

bool RecordForm::setIndex(int id, int index)
{
    const FormControl& c = (*this)[id];
    if (index < 0 || index >= static_cast<int>(c.items.size()))
        index = -1;
    if (c.index == index)
        return false;
    changed(id).index = index;
    return true;
}

bool RecordForm::setChecked(int id, bool checked)
{
    if ((*this)[id].checked == checked)
        return false;
    changed(id).checked = checked;
    return true;
}

void RecordForm::setEnabled(int id, bool enabled)
{
    if ((*this)[id].enabled != enabled)
        changed(id).enabled = enabled;
}

void RecordForm::setVisible(int id, bool visible)
{
    if ((*this)[id].visible != visible)
        changed(id).visible = visible;
}

void RecordForm::setConcealed(int id, bool concealed)
{
    if ((*this)[id].concealed != concealed)
        changed(id).concealed = concealed;
}

// The serial grows even for the control already asked for, so a second refusal naming the same box
// is still acted on.
void RecordForm::requestFocus(int id) { focus_ = {id, focus_.serial + 1}; }

std::u16string RecordForm::chosenText(int id) const
{
    const FormControl& c = (*this)[id];
    return c.index >= 0 ? c.items[static_cast<std::size_t>(c.index)] : std::u16string{};
}

int RecordForm::findItem(int id, std::u16string_view text) const
{
    const std::vector<std::u16string>& items = (*this)[id].items;
    auto it = std::find(items.begin(), items.end(), text);
    return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

void RecordForm::limitBytes(int id, int maxBytes, int codePage)
{
    // Passes the cut text through setText, so the revision rises only when the cut changed the
    // text.
    setText(id, limitToBytes((*this)[id].text, maxBytes, codePage));
}

} // namespace qm
