/*
 * Edits one code pair through the working copy pair_, which show fills from CodePairs and
 * writeFields copies back whole. Leaving the first box rewrites it as four digits through
 * checkEncrypt and sets Code_N from them. Leaving the second box takes a typed code of one to four
 * digits into Code_E, then replaces the text with Code_E's display form. beforeStore runs both
 * leave rules, so an edit in a box not yet left still reaches the pair.
 */
#include "editors/contacts/code_pair_editor.h"

#include "codeplug/digit_text.h"
#include "common/lang_texts.h"
#include "platform/number_text.h"

#include <algorithm>

namespace qm {
namespace {

constexpr int CodeDigits = 4;
constexpr int ShownCodeLength = 30;  // the second box holds the display form

// A code's text of one to four digits; longer is the display form, empty
// no code.
bool isTypedCode(std::u16string_view text) { return !text.empty() && text.size() <= CodeDigits; }

std::int32_t hexValue(std::u16string_view digits)
{
    // The "&H" prefix makes parseNumber read the digits as hexadecimal, so "FFFF" gives 65535;
    // text that does not parse gives 0.
    return static_cast<std::int32_t>(parseNumber(u"&H" + std::u16string(digits)).value_or(0));
}

} // namespace

std::u16string checkEncrypt(std::u16string_view text)
{
    const std::optional<double> value = parseNumber(text);
    if (!value)
        return std::u16string(CodeDigits, u'0');
    // Rounding is half to even and the result is held to 1..65535: 0 becomes 1, giving "0001".
    const double code = std::clamp(roundHalfEven(*value), 1.0, 65535.0);
    return hexPad(static_cast<std::int32_t>(code), CodeDigits);
}

CodePairEditor::CodePairEditor(const LangTexts& texts) : RecordModel(CodePairControlEnd)
{
    form_.define(FirstCodeBox, ControlKind::Box,
                 {.chars = BoxChars::Hex, .maxLength = CodeDigits, .enterMovesOn = true, .clipboardKeysOff = true});
    form_.define(SecondCodeBox, ControlKind::Box,
                 {.chars = BoxChars::Hex, .maxLength = ShownCodeLength, .enterMovesOn = true, .clipboardKeysOff = true});
    form_.define(FirstCodeLabel, ControlKind::Label);
    form_.define(SecondCodeLabel, ControlKind::Label);
    form_.setText(FirstCodeLabel, texts.text(langKey(21610)));
    form_.setText(SecondCodeLabel, texts.text(langKey(21611)));
}

void CodePairEditor::show(const DataSet& data, const RecordPosition& position)
{
    pair_ = data.CodePairs.at(static_cast<std::size_t>(position.recordIndex));
    form_.setText(FirstCodeBox, hexPad(pair_.Code_N, CodeDigits));
    form_.setText(SecondCodeBox, hexPad(pair_.Code_E, CodeDigits));
}

void CodePairEditor::boxEntered(int control)
{
    const std::u16string& text = form_[control].text;
    // On Enter, a typed code goes into Code_E at once; a longer text is the display form and
    // leaves Code_E unchanged.
    if (control == SecondCodeBox && isTypedCode(text))
        pair_.Code_E = hexValue(text);
}

void CodePairEditor::boxLeft(int control)
{
    const std::u16string& text = form_[control].text;
    if (control == FirstCodeBox) {
        // The box is rewritten first and Code_N is read back from that text, so the box and the
        // pair hold the same code.
        form_.setText(FirstCodeBox, checkEncrypt(u"&H" + text));
        pair_.Code_N = hexValue(form_[FirstCodeBox].text);
        return;
    }
    if (control != SecondCodeBox)
        return;
    if (isTypedCode(text))
        pair_.Code_E = hexValue(checkEncrypt(u"&H" + text));
    form_.setText(SecondCodeBox, getCodeShowText(pair_.Code_E));
}

void CodePairEditor::beforeStore(StoreMove)
{
    boxLeft(FirstCodeBox);
    boxLeft(SecondCodeBox);
}

void CodePairEditor::writeFields(DataSet& data, int recordIndex)
{
    data.CodePairs.at(static_cast<std::size_t>(recordIndex)) = pair_;
}

} // namespace qm
