/*
 * Edits one AES or ARC4 key entry. A KeyDesign chosen by kind sets the list type, labels, digit
 * count and number rule. show keeps the data set and the stored key cleaned to hex digits.
 * editText keeps the box to capital hex digits of the design's length. writeFields stores the
 * number and either the typed key or the kept one. choose reads the data set kept by show, so
 * taken numbers are refused only after show has run.
 */
#include "editors/contacts/key_editor.h"

#include "codeplug/fixed_text.h"
#include "codeplug/list_type.h"
#include "common/lang_texts.h"
#include "common/user_interface.h"
#include "platform/number_text.h"

#include <algorithm>
#include <vector>

namespace qm {
namespace {

constexpr LangKey NoKeyNumber = langKey(20050);
constexpr LangKey ShowKeyText = langKey(21612);
constexpr LangKey KeyNumberTaken = langKey(21700);

const KeyDesign Designs[] = {
    {LtAesKeys, 64, langKey(21610), langKey(21611), true, u"Frm_X_EMG_Code"},
    {LtArc4Keys, 10, langKey(10800), langKey(10801), false, u"Frm_x_ARC4"},
};

} // namespace

// AES takes the first design and every other kind the second.
const KeyDesign& keyDesign(KeyKind kind) { return Designs[kind == KeyKind::Aes ? 0 : 1]; }

std::u16string hexDigitsOf(std::u16string_view text)
{
    std::u16string digits;
    for (char16_t c : text)
        if (digitValue(c, 16) >= 0)
            digits.push_back(c >= u'a' ? static_cast<char16_t>(c - u'a' + u'A') : c);
    return digits;
}

KeyEditor::KeyEditor(KeyKind kind, const LangTexts& texts, UserInterface& ui)
    : RecordModel(KeyControlEnd), kind_(kind), design_(keyDesign(kind)), texts_(texts), ui_(ui)
{
    form_.define(KeyNumberChoice, ControlKind::Choice);
    form_.define(KeyBox, ControlKind::Box,
                 {.chars = BoxChars::Hex, .maxLength = design_.keyDigits, .enterMovesOn = true, .clipboardKeysOff = true});
    form_.define(ShowKeyCheck, ControlKind::Check);
    form_.define(KeyNumberLabel, ControlKind::Label);
    form_.define(KeyLabel, ControlKind::Label);
    form_.setText(KeyNumberLabel, texts_.text(design_.numberLabel));
    form_.setText(KeyLabel, texts_.text(design_.keyLabel));
    form_.setText(ShowKeyCheck, texts_.text(ShowKeyText));
    // Index 0 of the choice is the no-key text and index n is key number n, so a choice index is a
    // KeyNo value.
    std::vector<std::u16string> numbers{texts_.text(NoKeyNumber)};
    for (int n = 1; n <= KeyNumberCount; ++n)
        numbers.push_back(decimalText(n));
    form_.setItems(KeyNumberChoice, std::move(numbers));
}

void KeyEditor::show(const DataSet& data, const RecordPosition& position)
{
    data_ = &data;
    recordIndex_ = position.recordIndex;
    bool entered = false;
    int number = 0;
    auto showEntry = [&](const auto& key) {
        // KeySet 1 means a key is entered. Otherwise the box opens empty, but loadedKey_ still
        // holds the stored text for writeFields.
        entered = key.KeySet == 1;
        number = key.KeyNo;
        loadedKey_ = hexDigitsOf(key.KeyText.text());
    };
    const auto index = static_cast<std::size_t>(recordIndex_);
    if (kind_ == KeyKind::Aes)
        showEntry(data.AesKeys.at(index));
    else
        showEntry(data.Arc4Keys.at(index));
    form_.setIndex(KeyNumberChoice, number);
    form_.setText(KeyBox, entered ? loadedKey_ : std::u16string{});
    form_.setChecked(ShowKeyCheck, false);
    // Unticked and masked on every load, whatever the previous record showed.
    form_.setConcealed(KeyBox, true);
}

void KeyEditor::choose(int control, int index)
{
    form_.setIndex(control, index);
    // Only designs with unique numbers are checked, and index 0 (no key) never clashes. The scan
    // reads AesKeys, the only list whose design sets numbersUnique.
    if (control != KeyNumberChoice || !design_.numbersUnique || index <= 0 || !data_)
        return;
    // Another entry's number only: the entry shown may take its own back.
    const auto& keys = data_->AesKeys;
    for (std::size_t k = 0; k < keys.size(); ++k) {
        if (static_cast<int>(k) != recordIndex_ && keys[k].KeyNo == index) {
            form_.setIndex(KeyNumberChoice, 0);
            ui_.message(texts_.text(KeyNumberTaken));
            return;
        }
    }
}

void KeyEditor::tick(int control, bool checked)
{
    form_.setChecked(control, checked);
    if (control == ShowKeyCheck)
        form_.setConcealed(KeyBox, !checked);
}

void KeyEditor::editText(int control, std::u16string_view text)
{
    if (control != KeyBox) {
        form_.setText(control, text);
        return;
    }
    std::u16string digits = hexDigitsOf(text);
    // Cut to the design's digit count after cleaning; twelve digits typed into the ARC4 box keep
    // the first 10.
    digits.resize(std::min(digits.size(), static_cast<std::size_t>(design_.keyDigits)));
    form_.setText(KeyBox, digits);
}

void KeyEditor::writeFields(DataSet& data, int recordIndex)
{
    const std::u16string typed = hexDigitsOf(form_[KeyBox].text);
    // A negative choice index, meaning nothing is chosen, stores 0.
    const auto number = static_cast<std::uint8_t>(std::max(form_[KeyNumberChoice].index, 0));
    // An empty box keeps the key stored.
    const std::u16string& key = typed.empty() ? loadedKey_ : typed;
    if (kind_ == KeyKind::Aes) {
        AESKeyData& entry = data.AesKeys.at(static_cast<std::size_t>(recordIndex));
        // The radio reads as many digits as KeyOpt says: those typed, or as
        // many as before for the key kept.
        if (!typed.empty()) {
            entry.KeySet = 1;
            // KeyOpt records the typed length, so 32 digits give 32. An empty box leaves KeySet
            // and KeyOpt as they were.
            entry.KeyOpt = static_cast<std::uint8_t>(typed.size());
        }
        entry.KeyText.assign(key);
        entry.KeyNo = number;
    } else {
        ARC4KeyData& entry = data.Arc4Keys.at(static_cast<std::size_t>(recordIndex));
        if (!typed.empty())
            entry.KeySet = 1;
        const std::size_t digits = static_cast<std::size_t>(design_.keyDigits);
        // ARC4 keys are padded on the left with zeros to the full length, so "ABC" becomes seven
        // zeros followed by ABC.
        std::u16string padded = key.size() < digits ? std::u16string(digits - key.size(), u'0') + key : key;
        entry.KeyText.assign(padded);
        entry.KeyNo = number;
    }
}

} // namespace qm
