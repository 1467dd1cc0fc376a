#pragma once
// The repeater offset dialog's model: one of the 250 offset frequencies of
// the auto-repeater function. Its box takes digits and "."; the store holds
// the value to 0.001 .. 90 MHz: below 0.00001 MHz (or no number) it stores
// 0 silently, below 0.001 MHz 0 with a message, above 90 MHz 90 with a
// message. An entry is never taken out of use.

#include "program/record_dialog.h"

#include <optional>

namespace qm {

struct ProgramContext;
class LangTexts;
class UserInterface;

enum OffsetControl : int {
    OffsetLabel = FirstOwnControl,
    OffsetBox,
    OffsetControlCount,
};

// The stored value of an offset text, and the message its correction shows.
struct CheckedOffset {
    double value = 0;
    std::optional<LangKey> message;
};
CheckedOffset checkOffset(std::u16string_view text);

class OffsetEditor final : public RecordModel {
public:
    OffsetEditor(ProgramContext& ctx, const LangTexts& texts, UserInterface& ui);

    // Every text stores a value: an empty one stores 0.
    std::u16string keyField() const override { return u"0"; }
    void writeFields(DataSet& data, int recordIndex) override;
    bool tipOnFocus(int) const override { return false; }

protected:
    void show(const DataSet& data, const RecordPosition& position) override;

private:
    const LangTexts& texts_;
    UserInterface& ui_;
};

} // namespace qm
