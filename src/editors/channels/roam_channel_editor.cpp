/*
 * Edits one roaming channel in copy_, a copy taken by show, which ownCheck checks and writeFields
 * writes back whole. ownCheck refuses an unparseable frequency or a name that isNameFree rejects.
 * It then holds both frequencies to the receive bands and rewrites their boxes, and writeFields
 * reads the boxes as rewritten. It also refuses equal receive and transmit texts.
 */
#include "editors/channels/roam_channel_editor.h"

#include "codeplug/frequency_text.h"
#include "codeplug/list_type.h"
#include "codeplug/lookups.h"
#include "codeplug/unique_names.h"
#include "common/lang_texts.h"
#include "common/user_interface.h"
#include "editors/channels/member_list_model.h"
#include "platform/number_text.h"
#include "program/program_context.h"

#include <algorithm>

namespace qm {
namespace {

constexpr int NameLength = 16;
constexpr int ColourCodes = 16;  // 0..15, then the free entry
constexpr LangKey FreeText = langKey(11912);

std::u16string frequencyText(double f) { return formatFixed(f, 5); }

} // namespace

RoamChannelEditor::RoamChannelEditor(ProgramContext& ctx, const LangTexts& texts, UserInterface& ui)
    : RecordModel(RoamChannelControlCount), ctx_(ctx), texts_(texts), ui_(ui)
{
    const LangKeyList labels = langKeyList(21901, 5);
    const std::pair<int, int> labelled[] = {{RoamRxLabel, 0},     {RoamTxLabel, 1},  {RoamColourLabel, 2},
                                            {RoamSlotLabel, 3},   {RoamNameLabel, 4}};
    for (const auto& [control, k] : labelled) {
        form_.define(control, ControlKind::Label);
        form_.setText(control, texts.text(labels.at(k)));
    }
    form_.define(RoamRxBox, ControlKind::Box, {BoxChars::Number, 9, true});
    form_.define(RoamTxBox, ControlKind::Box, {BoxChars::Number, 9, true});
    form_.define(RoamNameBox, ControlKind::Box, {BoxChars::Ascii, NameLength, true});
    form_.define(RoamColourChoice, ControlKind::Choice);
    form_.define(RoamSlotChoice, ControlKind::Choice);
    // Rows 0 to 15 are the colour codes themselves and row 16 is the free entry, so a stored CC
    // equals its row.
    std::vector<std::u16string> colours;
    for (int c = 0; c < ColourCodes; ++c)
        colours.push_back(decimalText(c));
    colours.push_back(texts.text(FreeText));
    form_.setItems(RoamColourChoice, std::move(colours));
    const LangKeyList slotTexts = langKeyList(11910, 3);
    form_.setItems(RoamSlotChoice, {texts.text(slotTexts.at(0)), texts.text(slotTexts.at(1)), texts.text(slotTexts.at(2))});
}

void RoamChannelEditor::show(const DataSet& data, const RecordPosition& position)
{
    copy_ = data.RoamChannels[static_cast<std::size_t>(position.recordIndex)];
    // A record with Valid below 1 shows empty frequencies, a default name from getDefaultName, the
    // free colour entry and slot row 2.
    if (copy_.Valid < 1) {
        form_.setText(RoamRxBox, u"");
        form_.setText(RoamTxBox, u"");
        form_.setText(RoamNameBox, getDefaultName(data, LtRoamChannels, position.recordIndex, ctx_.ansiCodePage));
        form_.setIndex(RoamColourChoice, ColourCodes);
        form_.setIndex(RoamSlotChoice, 2);
        return;
    }
    form_.setText(RoamRxBox, frequencyText(copy_.RX_Freq));
    form_.setText(RoamTxBox, frequencyText(copy_.TX_Freq));
    form_.setText(RoamNameBox, copy_.WCName.text());
    // A stored value past the end of the list shows row 0, so CC 20 would show as code 0.
    const auto shown = [&](int control, int value) {
        form_.setIndex(control, value < static_cast<int>(form_[control].items.size()) ? value : 0);
    };
    shown(RoamColourChoice, copy_.CC);
    shown(RoamSlotChoice, copy_.Slot);
}

void RoamChannelEditor::editText(int control, std::u16string_view text)
{
    // Only the name box is limited, to 16 bytes in the ANSI code page.
    form_.setText(control, control == RoamNameBox ? limitNameBytes(text, NameLength, ctx_.ansiCodePage)
                                                  : std::u16string(text));
}

std::u16string RoamChannelEditor::keyField() const
{
    // The joined text is empty only when all three boxes are empty after rtrimNullStr.
    return rtrimNullStr(form_[RoamRxBox].text) + rtrimNullStr(form_[RoamTxBox].text) +
           rtrimNullStr(form_[RoamNameBox].text);
}

// The checks run in order and stop at the first refusal; a refusal may name the box it concerns.
std::optional<Refusal> RoamChannelEditor::ownCheck(const DataSet& data, int recordIndex)
{
    const std::optional<double> rx = parseNumber(rtrimNullStr(form_[RoamRxBox].text));
    if (!rx)
        return Refusal{langKey(99122), RoamRxBox};
    const std::optional<double> tx = parseNumber(rtrimNullStr(form_[RoamTxBox].text));
    if (!tx)
        return Refusal{langKey(99123), RoamTxBox};
    // isNameFree is given this record's index along with the trimmed name.
    if (!isNameFree(data, LtRoamChannels, rtrimNullStr(form_[RoamNameBox].text), recordIndex))
        return Refusal{langKey(99000), RoamNameBox};
    // Both frequencies into the receive bands.
    const std::pair<int, CheckedFrequency> held[] = {
        {RoamRxBox, checkBandFre(*rx, copy_.RX_Freq, true, ctx_.band.Limits)},
        {RoamTxBox, checkBandFre(*tx, copy_.TX_Freq, true, ctx_.band.Limits)},
    };
    // An out-of-range frequency shows a warning and the check goes on; either way the box is
    // rewritten with the value checkBandFre returns.
    for (const auto& [box, checked] : held) {
        if (checked.outOfRange)
            ui_.message(texts_.text(OutOfRangeText), Buttons::Ok, Icon::Warning);
        form_.setText(box, frequencyText(checked.value));
    }
    // The comparison runs on the rewritten texts, so "435" and "435.0" match once both are
    // formatted from the same value.
    if (form_[RoamRxBox].text == form_[RoamTxBox].text)
        return Refusal{langKey(99124)};
    return std::nullopt;
}

void RoamChannelEditor::writeFields(DataSet& data, int recordIndex)
{
    // The boxes hold ownCheck's rewritten texts here, and text that does not parse stores 0.
    copy_.RX_Freq = parseNumber(rtrimNullStr(form_[RoamRxBox].text)).value_or(0.0);
    copy_.TX_Freq = parseNumber(rtrimNullStr(form_[RoamTxBox].text)).value_or(0.0);
    // An unchosen list stores 0, and row 16, the free colour entry, stores 16.
    copy_.CC = static_cast<std::uint8_t>(std::max(form_[RoamColourChoice].index, 0));
    copy_.Slot = static_cast<std::uint8_t>(std::max(form_[RoamSlotChoice].index, 0));
    copy_.WCName.assign(rtrimNullStr(form_[RoamNameBox].text));
    data.RoamChannels[static_cast<std::size_t>(recordIndex)] = copy_;
}

} // namespace qm
