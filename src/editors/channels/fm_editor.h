#pragma once
// The FM channel dialog's model: one of the 100 FM broadcast channels, or
// the FM VFO (row 101), with its frequency and scan entry. The frequency
// box takes digits and "."; leaving it (and every store) holds a number to
// the FM band with a message, as "#0.00", and empties any other text. An
// empty frequency takes a channel out of use and leaves the VFO as it was.

#include "program/record_dialog.h"

namespace qm {

struct ProgramContext;
class LangTexts;
class UserInterface;

enum FmControl : int {
    FmFrequencyLabel = FirstOwnControl,
    FmFrequencyBox,
    FmScanLabel,
    FmScanChoice,
    FmControlCount,
};

class FmEditor final : public RecordModel {
public:
    FmEditor(ProgramContext& ctx, const LangTexts& texts, UserInterface& ui);

    std::u16string keyField() const override { return form_[FmFrequencyBox].text; }
    void writeFields(DataSet& data, int recordIndex) override;
    bool tipOnFocus(int) const override { return false; }

protected:
    void show(const DataSet& data, const RecordPosition& position) override;
    void boxLeft(int control) override;
    void beforeStore(StoreMove move) override;

private:
    void normalise();

    ProgramContext& ctx_;
    const LangTexts& texts_;
    UserInterface& ui_;
};

} // namespace qm
