#pragma once
// The roaming channel dialog's model: one of the 250 roaming channels,
// edited in a copy of the record: receive and transmit frequency, colour
// code, time slot and name. Its boxes take ASCII only, the frequency boxes
// digits and "." only. The store refuses a frequency that is no number and
// a name another roaming channel in use has, each with the focus on its
// box; only then does it bring both frequencies into the radio's receive
// bands (50 Hz steps; outside every band, with a message, the previous
// value or the nearest band limit) and refuse them when they are equal.
// Clearing all three boxes takes the channel out of use.

#include "codeplug/roaming.h"
#include "program/record_dialog.h"

namespace qm {

struct ProgramContext;
class LangTexts;
class UserInterface;

enum RoamChannelControl : int {
    RoamRxLabel = FirstOwnControl,
    RoamRxBox,
    RoamTxLabel,
    RoamTxBox,
    RoamNameLabel,
    RoamNameBox,
    RoamColourLabel,
    RoamColourChoice,
    RoamSlotLabel,
    RoamSlotChoice,
    RoamChannelControlCount,
};

class RoamChannelEditor final : public RecordModel {
public:
    RoamChannelEditor(ProgramContext& ctx, const LangTexts& texts, UserInterface& ui);

    std::u16string keyField() const override;
    std::optional<Refusal> ownCheck(const DataSet& data, int recordIndex) override;
    int nameBox() const override { return RoamNameBox; }
    void writeFields(DataSet& data, int recordIndex) override;
    void editText(int control, std::u16string_view text) override;

protected:
    void show(const DataSet& data, const RecordPosition& position) override;

private:
    ProgramContext& ctx_;
    const LangTexts& texts_;
    UserInterface& ui_;
    Wander_CHData copy_{};
};

} // namespace qm
