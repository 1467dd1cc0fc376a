#pragma once
// The code pair dialog's model: one of the 32 code pairs (list type 20),
// two codes 1..65535 edited as four hexadecimal digits. The first code is
// always shown as it is; the second only until its box is left, from then
// on in its display form (getCodeShowText), which keeps the code until the
// user types a new one. The pairs have no in-use mark: every store writes
// the pair, after both boxes' leave rules ran.

#include "codeplug/keys.h"
#include "common/language_keys.h"
#include "program/record_dialog.h"

#include <string>
#include <string_view>

namespace qm {

class LangTexts;

enum CodePairControl : int {
    FirstCodeBox = FirstOwnControl,
    SecondCodeBox,
    FirstCodeLabel,
    SecondCodeLabel,
    CodePairControlEnd,
};

// A code as the boxes hold it: a number (decimal, or "&H" and hexadecimal
// digits, read unsigned) rounded and held to 1..65535, as four hexadecimal
// digits; "0000" when the text is no number.
std::u16string checkEncrypt(std::u16string_view text);

class CodePairEditor final : public RecordModel {
public:
    explicit CodePairEditor(const LangTexts& texts);

    std::u16string keyField() const override { return u"pair"; }
    bool blankKeyKeepsRecord() const override { return true; }
    void writeFields(DataSet& data, int recordIndex) override;

    // The pair as the leave rules left it.
    const EMG_CodeData& pair() const { return pair_; }

protected:
    void show(const DataSet& data, const RecordPosition& position) override;
    void boxEntered(int control) override;
    void boxLeft(int control) override;
    void beforeStore(StoreMove move) override;

private:
    EMG_CodeData pair_{};
};

} // namespace qm
