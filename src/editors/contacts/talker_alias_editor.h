#pragma once
// The talker alias dialog's model: the single talker alias record, its
// four settings and the alias name. It is no row of a list: the dialog
// opens from the settings tree without Prev and Next, and only OK writes
// the record (store).

#include "codeplug/options.h"
#include "program/record_dialog.h"

#include <span>
#include <string_view>

namespace qm {

class LangTexts;

enum TalkerAliasControl : int {
    SendAliasChoice = FirstOwnControl,
    AliasKindChoice,
    AliasNameBox,
    ShowAliasChoice,
    AliasFormChoice,
    SendAliasLabel,
    AliasKindLabel,
    AliasNameLabel,
    ShowAliasLabel,
    AliasFormLabel,
    TalkerAliasControlEnd,
};

inline constexpr int AliasNameBytes = 27;

// A row of the dialog, top to bottom: the control, its label, the label's
// text and the widget's name.
struct TalkerAliasRow {
    int control;
    int label;
    LangKey labelText;
    bool choice;
    std::u16string_view widgetName;
};
std::span<const TalkerAliasRow> talkerAliasRows();

class TalkerAliasEditor final : public RecordModel {
public:
    TalkerAliasEditor(const LangTexts& texts, int codePage);

    std::u16string keyField() const override { return u"alias"; }
    void writeFields(DataSet& data, int recordIndex) override;
    void editText(int control, std::u16string_view text) override;

    // OK: the settings chosen and the name, blank-padded.
    void store(TxAliasData& alias) const;

protected:
    void show(const DataSet& data, const RecordPosition& position) override;

private:
    int codePage_;
};

} // namespace qm
