#pragma once
// The model of the encryption key dialogs: one AES key entry (list type 16)
// or one ARC4 key entry (list type 8), its key number and its key as
// hexadecimal digits. The entries have no in-use mark: every store writes
// the entry, an empty key box keeps the key stored.
//
// A key is a secret: its box shows it masked until the user ticks "Show
// key", which is clear again at each load, and no key text goes into a
// message.

#include "common/language_keys.h"
#include "program/record_dialog.h"

#include <string>

namespace qm {

class LangTexts;
class UserInterface;

enum KeyControl : int {
    KeyNumberChoice = FirstOwnControl,
    KeyBox,
    ShowKeyCheck,
    KeyNumberLabel,
    KeyLabel,
    KeyControlEnd,
};

enum class KeyKind { Aes, Arc4 };

// What tells the two dialogs apart.
struct KeyDesign {
    int listType;
    int keyDigits;          // the box's length; ARC4 keys always have this many
    LangKey numberLabel;
    LangKey keyLabel;
    bool numbersUnique;     // a number another entry holds is refused
    std::u16string_view windowName;
};
const KeyDesign& keyDesign(KeyKind kind);

inline constexpr int KeyNumberCount = 255;  // key numbers 1..255; 0 none

class KeyEditor final : public RecordModel {
public:
    KeyEditor(KeyKind kind, const LangTexts& texts, UserInterface& ui);

    KeyKind kind() const { return kind_; }

    // Every entry is stored: no key field empties one.
    std::u16string keyField() const override { return u"key"; }
    bool blankKeyKeepsRecord() const override { return true; }
    void writeFields(DataSet& data, int recordIndex) override;

    void choose(int control, int index) override;
    void tick(int control, bool checked) override;
    void editText(int control, std::u16string_view text) override;

protected:
    void show(const DataSet& data, const RecordPosition& position) override;

private:
    KeyKind kind_;
    const KeyDesign& design_;
    const LangTexts& texts_;
    UserInterface& ui_;
    const DataSet* data_ = nullptr;
    int recordIndex_ = 0;
    std::u16string loadedKey_;  // the key as stored, cleaned, for an empty box
};

// The hexadecimal digits of the text, letters in capitals; every other
// character left out.
std::u16string hexDigitsOf(std::u16string_view text);

} // namespace qm
