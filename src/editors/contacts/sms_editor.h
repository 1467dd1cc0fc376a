#pragma once
// The SMS dialog's model: one prepared message (list type 12), a text of up
// to 200 bytes in the code page that may hold line breaks, kept as CR LF.
// A message of nothing but blanks and line breaks takes the record out of
// use; a stored message keeps its leading blanks and its line breaks, loses
// its trailing blanks, and has its number, state and kind 0.

#include "program/program_lang_texts.h"
#include "program/record_dialog.h"

namespace qm {

struct ProgramContext;

enum SmsControl : int {
    SmsTextBox = FirstOwnControl,
    SmsTextLabel,
    SmsControlEnd,
};

inline constexpr int SmsTextBytes = 200;

class SmsEditor final : public RecordModel {
public:
    explicit SmsEditor(ProgramContext& ctx);

    // The message without its line breaks and outer blanks: empty takes the
    // record out of use.
    std::u16string keyField() const override;
    void writeFields(DataSet& data, int recordIndex) override;
    void editText(int control, std::u16string_view text) override;

protected:
    void show(const DataSet& data, const RecordPosition& position) override;

private:
    ProgramContext& ctx_;
    ProgramLangTexts texts_;
};

} // namespace qm
