#pragma once
// What the alert window edits, without the window: a working copy of the
// alert record, the man-down switch and delay of the options, the rows,
// choice and state of its 21 choice lists, the number the digital alarm
// calls and the receive-alarm tick. The hidden values of the record (the
// call target's ring style, name and city, the four message texts) pass
// through the copy. OK writes the copy and the two options into the
// working data set; nothing else touches it, so closing without OK leaves
// every value as it was.
//
// Choices are listed as data: their window group and element, caption,
// help tag, and the field that stores position + offset. The signalling ID
// and the two channels store a number shown in their rows instead.

#include "codeplug/choice_lists.h"
#include "codeplug/data_set.h"
#include "common/language_keys.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

class LangTexts;

enum class AlertChoice : int {
    AnaKind, ToneType, ToneId, AnaTime, AnaTxTime, AnaRxTime, AnaSet, AnaChannel, AnaCycle,
    DigiKind, DigiTime, DigiTxTime, DigiRxTime, DigiSet, DigiChannel, DigiCycle, CallType,
    AloneTime, AloneProTime, AloneAck,
    ManDownDelay,
};
inline constexpr int AlertChoiceCount = 21;

// Window groups of the choices.
enum class AlertGroup : int { Analog, Digital, WorkAlone, None };

struct AlertChoiceSpec {
    AlertChoice choice;
    AlertGroup group;
    int element;                        // element of its group's choice list array
    LangKey caption;
    std::u16string_view helpTag;
    std::int16_t AlarmData::*field;     // position + offset; null where the choice stores otherwise
    int offset;
};

// The choices in the order the window shows them, group by group.
const std::array<AlertChoiceSpec, AlertChoiceCount>& alertChoiceSpecs();
const AlertChoiceSpec& alertChoiceSpec(AlertChoice choice);

// The largest number the digital alarm may call (24 bits).
inline constexpr std::int32_t MaxTargetNumber = 16777215;
// The number as it is stored from the box: empty 0, at most MaxTargetNumber.
std::int32_t targetNumberOf(std::u16string_view digits);

class AlertModel {
public:
    AlertModel(const DataSet& d, const LangTexts& texts);

    const std::vector<std::u16string>& items(AlertChoice c) const { return state(c).items; }
    int chosen(AlertChoice c) const { return state(c).chosen; }
    bool enabled(AlertChoice c) const { return state(c).enabled; }
    // The user's choice, with its rule: the analog alarm kind enables its
    // lists, the signalling rebuilds the ID list, a channel selection
    // enables the channel, a call type other than private resets the ring
    // style.
    void choose(AlertChoice c, int position);

    const std::u16string& targetNumber() const { return targetNumber_; }
    // False, and nothing changes, for a text that is not up to 8 digits.
    bool setTargetNumber(std::u16string text);
    bool receiveAlarms() const { return receiveAlarms_; }
    void setReceiveAlarms(bool on) { receiveAlarms_ = on; }
    bool manDown() const { return manDown_; }
    void setManDown(bool on) { manDown_ = on; }

    // The copy with every control stored into it.
    AlarmData committedAlarm() const;
    // OK: the alert record, the man-down switch and the man-down delay.
    void commit(DataSet& d) const;

private:
    struct ChoiceState {
        std::vector<std::u16string> items;
        std::vector<std::int32_t> numbers;  // channel rows: the channel number of each
        int chosen = -1;
        bool enabled = true;
    };
    ChoiceState& state(AlertChoice c) { return choices_[static_cast<std::size_t>(c)]; }
    const ChoiceState& state(AlertChoice c) const { return choices_[static_cast<std::size_t>(c)]; }
    void showPosition(AlertChoice c, int position);
    void showChannel(AlertChoice c, const std::vector<ComboPair>& rows, int index);
    void buildToneIds();
    void applyRule(AlertChoice c);
    std::int16_t channelIndex(AlertChoice c) const;

    const DataSet& data_;
    AlarmData copy_;
    std::array<ChoiceState, AlertChoiceCount> choices_;
    std::u16string targetNumber_;
    std::int16_t ring_ = 0;
    std::u16string name_, city_;
    std::array<std::u16string, 4> messages_;
    bool receiveAlarms_ = false;
    bool manDown_ = false;
};

} // namespace qm
