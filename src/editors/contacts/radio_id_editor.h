#pragma once
// The radio ID dialog's model: one record of the radio IDs (list type 1),
// its ID and its name; the colour code a record in use holds is kept. Leaving
// the ID box holds the ID to 1 .. 16,777,215; entering an empty name box
// fills in the first free default name.

#include "program/program_lang_texts.h"
#include "program/record_dialog.h"
#include "editors/contacts/opening_names.h"

#include <span>

namespace qm {

struct ProgramContext;

enum RadioIdControl : int {
    RadioIdBox = FirstOwnControl,
    RadioNameBox,
    RadioIdLabel,
    RadioNameLabel,
    RadioIdControlEnd,
};

// A box of the dialog, top to bottom: its label, the label's text, its byte
// limit and the characters it takes.
struct RadioIdBoxDesign {
    int control;
    int label;
    LangKey labelText;
    int maxBytes;
    BoxChars chars;
    std::u16string_view widgetName;
};
std::span<const RadioIdBoxDesign> radioIdBoxes();

class RadioIdEditor final : public RecordModel {
public:
    explicit RadioIdEditor(ProgramContext& ctx);

    std::u16string keyField() const override;
    int nameBox() const override { return RadioNameBox; }
    void writeFields(DataSet& data, int recordIndex) override;
    void editText(int control, std::u16string_view text) override;

protected:
    void show(const DataSet& data, const RecordPosition& position) override;
    void boxEntered(int control) override;
    void boxLeft(int control) override;

private:
    ProgramContext& ctx_;
    ProgramLangTexts texts_;
    OpeningNames names_;
};

} // namespace qm
