/*
 * Edits the single talker alias record through four lists and one name box, all defined from the
 * Rows table. The constructor sets the labels and list items once. show selects each list's row
 * from the stored setting and fills the name. store writes the chosen rows and the name back, and
 * writeFields does the same into the data set's record.
 */
#include "editors/contacts/talker_alias_editor.h"

#include "codeplug/fixed_text.h"
#include "common/lang_texts.h"

#include <algorithm>

namespace qm {
namespace {

// Rows with choice true become lists; the single box row gets the AliasNameBytes length.
const TalkerAliasRow Rows[] = {
    {SendAliasChoice, SendAliasLabel, langKey(30720), true, u"ComboBox1_0"},
    {AliasKindChoice, AliasKindLabel, langKey(30721), true, u"ComboBox1_1"},
    {AliasNameBox, AliasNameLabel, langKey(30710), false, u"Text1"},
    {ShowAliasChoice, ShowAliasLabel, langKey(30722), true, u"ComboBox1_2"},
    {AliasFormChoice, AliasFormLabel, langKey(30723), true, u"ComboBox1_3"},
};

// A stored setting outside its list shows and stores the first row.
int rowOf(int stored, int rows) { return stored >= 0 && stored < rows ? stored : 0; }

// An index below 0, nothing chosen, stores 0, the first row.
std::uint8_t storedOf(int index) { return static_cast<std::uint8_t>(std::max(index, 0)); }

} // namespace

std::span<const TalkerAliasRow> talkerAliasRows() { return Rows; }

TalkerAliasEditor::TalkerAliasEditor(const LangTexts& texts, int codePage)
    : RecordModel(TalkerAliasControlEnd), codePage_(codePage)
{
    for (const TalkerAliasRow& row : Rows) {
        form_.define(row.control, row.choice ? ControlKind::Choice : ControlKind::Box,
                     {.maxLength = row.choice ? 0 : AliasNameBytes});
        form_.define(row.label, ControlKind::Label);
        form_.setText(row.label, texts.text(row.labelText));
    }
    // Each list's items are in stored-value order: row n stores n, and stored n shows row n.
    form_.setItems(SendAliasChoice, textsOf(texts, {langKey(39006), langKey(39007)}));
    form_.setItems(AliasKindChoice, textsOf(texts, {langKey(30750), langKey(30751)}));
    form_.setItems(ShowAliasChoice, textsOf(texts, {langKey(30752), langKey(30753), langKey(30754)}));
    form_.setItems(AliasFormChoice, textsOf(texts, {langKey(30755), langKey(30756), langKey(30757)}));
}

void TalkerAliasEditor::show(const DataSet& data, const RecordPosition&)
{
    const TxAliasData& alias = data.TxAlias;
    const std::pair<int, int> settings[] = {
        {SendAliasChoice, alias.SctTxTalkAliasEn},
        {AliasKindChoice, alias.SctTxTalkAliasKind},
        {ShowAliasChoice, alias.SctRxTalkAliasDis},
        {AliasFormChoice, alias.SctTalkAliasForm},
    };
    for (const auto& [control, stored] : settings)
        form_.setIndex(control, rowOf(stored, static_cast<int>(form_[control].items.size())));
    form_.setText(AliasNameBox, alias.ExTxTalkAliasName.text());
}

void TalkerAliasEditor::editText(int control, std::u16string_view text)
{
    form_.setText(control, text);
    // Only the name box is cut to a byte count; the lists' texts are left as they are.
    if (control == AliasNameBox)
        form_.limitBytes(AliasNameBox, AliasNameBytes, codePage_);
}

void TalkerAliasEditor::store(TxAliasData& alias) const
{
    alias.SctTxTalkAliasEn = storedOf(form_[SendAliasChoice].index);
    alias.SctTxTalkAliasKind = storedOf(form_[AliasKindChoice].index);
    alias.SctRxTalkAliasDis = storedOf(form_[ShowAliasChoice].index);
    alias.SctTalkAliasForm = storedOf(form_[AliasFormChoice].index);
    // The name loses its trailing padding before it is assigned to the fixed field.
    alias.ExTxTalkAliasName.assign(rtrimNullStr(form_[AliasNameBox].text));
}

// The record index is ignored because there is only one talker alias record.
void TalkerAliasEditor::writeFields(DataSet& data, int) { store(data.TxAlias); }

} // namespace qm
