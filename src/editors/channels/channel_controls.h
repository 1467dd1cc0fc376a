#pragma once
// The controls of the channel dialog as data: what each shows of the
// channel record and how, its tag (the key of its help tip), its caption,
// the rows of its list, and where it stands. The model (channel_editor.h)
// walks these tables to fill, show and store; the window
// (ui/channel_dialog.h) walks them to build and place the widgets.
//
// Places are in twips (1/1440 inch) inside their box, as the dialog was
// designed: the name row on top, below it the settings panel with the
// general rows on the left, the digital box on the right and the analog
// box across the bottom. Controls placed in no box are never shown.

#include "codeplug/channel.h"
#include "common/language_keys.h"
#include "program/record_form.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace qm {

// The channel dialog's controls. The lists, their labels and the check
// boxes keep the order of their designed arrays (the list labels' texts are
// numbered by it); the fifth list and the sixth check box were never shown
// and hold nothing.
enum ChannelControl : int {
    NameBox = FirstOwnControl,
    RxBox,
    TxBox,
    CorrectionBox,
    CtcssBox,  // the user-defined CTCSS tone
    ContactButton,
    NameLabel,
    RxLabel,
    TxLabel,
    CorrectionLabel,
    CtcssLabel,
    SettingsPanel,
    DigitalPanel,
    AnalogPanel,

    FirstChoice,
    TypeChoice = FirstChoice,
    PowerChoice,
    BandwidthChoice,
    DecodeTypeChoice,
    EncodeTypeChoice,
    UnusedChoice,
    RadioIdChoice,
    TxPermitChoice,
    SquelchChoice,
    SignalChoice,  // optional signalling
    DtmfIdChoice,
    TwoToneIdChoice,
    FiveToneIdChoice,
    PttIdChoice,
    ColourCodeChoice,
    SlotChoice,
    ScanListChoice,
    GroupListChoice,
    DigitalEncryptionChoice,
    AesKeyChoice,
    TwoToneDecodeChoice,
    AnalogAprsPttChoice,
    DigitalAprsPttChoice,
    AprsReportChoice,
    ReportChannelChoice,
    RoamZoneChoice,
    RoamForbidChoice,
    DmrModeChoice,
    Arc4KeyChoice,
    MultiKeyChoice,
    RandomKeyChoice,
    SmsForChoice,
    FiveToneBotChoice,
    FiveToneEotChoice,
    AnalogAprsFreqChoice,
    EncryptTypeChoice,
    ChoiceEnd,

    FirstChoiceLabel = ChoiceEnd,
    ChoiceLabelEnd = FirstChoiceLabel + (ChoiceEnd - FirstChoice),

    DecodeCtcssChoice = ChoiceLabelEnd,
    EncodeCtcssChoice,
    DecodeDcsChoice,
    EncodeDcsChoice,

    FirstCheck,
    TxProhibitCheck = FirstCheck,
    ReverseCheck,
    SimplexTdmaCheck,
    TdmaAdaptiveCheck,
    DigitalAprsRxCheck,
    UnusedCheck,
    CallConfirmationCheck,
    TalkAroundCheck,
    LoneWorkerCheck,
    RangingCheck,
    ThroughModeCheck,
    SmsConfirmationCheck,
    RxOnlyCheck,
    AutoScanCheck,
    AnalogAprsMuteCheck,
    TalkerAliasCheck,
    CheckEnd,

    ChannelControlCount = CheckEnd,
};

constexpr bool isChoice(int control) { return control >= FirstChoice && control < ChoiceEnd; }
constexpr bool isToneChoice(int control) { return control >= DecodeCtcssChoice && control <= EncodeDcsChoice; }
constexpr bool isCheck(int control) { return control >= FirstCheck && control < CheckEnd; }
constexpr int labelOf(int choice) { return FirstChoiceLabel + (choice - FirstChoice); }

// The boxes the controls stand in.
enum class ChannelBox : std::uint8_t { Outer, Main, Digital, Analog, Hidden };

struct ChannelPlace {
    ChannelBox box = ChannelBox::Hidden;
    std::int16_t top = 0;
    std::int16_t left = 0;
    std::int16_t width = 0;  // 0: as the control needs
};

// A 16-bit field or a byte field of the channel record; none for a control
// that shows no field.
struct ChannelField {
    std::int16_t ChannelData::*word = nullptr;
    std::uint8_t ChannelData::*byte = nullptr;

    constexpr ChannelField() = default;
    constexpr ChannelField(std::int16_t ChannelData::*w) : word(w) {}
    constexpr ChannelField(std::uint8_t ChannelData::*b) : byte(b) {}

    constexpr bool exists() const { return word || byte; }
    int get(const ChannelData& ch) const { return word ? ch.*word : byte ? ch.*byte : 0; }
    // Converted to the field's width.
    void set(ChannelData& ch, int value) const
    {
        if (word)
            ch.*word = static_cast<std::int16_t>(value);
        else if (byte)
            ch.*byte = static_cast<std::uint8_t>(value);
    }
};

// How a list shows its field and stores the row chosen.
enum class ChoiceCoding : std::uint8_t {
    None,
    Index,          // the field is the row's position; a value outside the list shows row 0
    Master,         // the row whose text the master list holds at the field's value
    Named,          // the name of the record the field names, and back by name
    NumberPlusOne,  // the number value + 1; back: the number - 1, 0 for a text that is none
    Number,         // the number value; back: the number, 0 for a text that is none
};

// The rows of a list.
enum class ChoiceRows : std::uint8_t {
    Keys,          // the language texts of the keys
    Bandwidths,    // the keys' texts; only the first in the band of code 1
    Numbers,       // "1" to count
    NoneNumbers,   // the none text, then "1" to count
    CipherKinds,   // "AES", "ARC4"
    RadioIds,      // the names of the radio IDs in use
    ScanLists,     // the none text, then the names of the scan lists in use
    GroupLists,    // the none text, then the names of the receive group lists in use with members
    RoamZones,     // the none text, then the names of the roaming zones in use
    DtmfIds,       // the numbers of the DTMF IDs in use
    TwoToneIds,    // ... of the 2-tone encode entries in use
    FiveToneIds,   // ... of the 5-tone encode entries in use
    TwoToneDecodes,  // ... of the 2-tone decode entries in use
    AesKeys,       // the none text, then every AES key number that is not 0
    Arc4Keys,      // the same of the ARC4 keys
    FiveToneEnds,  // the numbers of the 5-tone encode entries in use, then the off text
    ByRecord,      // built when a record is shown
};

// The complete value ranges that some lists show a part of; a field's
// value is the position of its row here.
enum class ChannelMaster : std::uint8_t { None, ColourCodes, SquelchModes, AesKeys, Arc4Keys, FiveToneEnds };

// The records a named list names.
enum class NamedRecords : std::uint8_t { None, RadioIds, ScanLists, GroupLists, RoamZones };

struct ChoiceDesign {
    int control;
    std::u16string_view tag;
    ChannelPlace place;
    ChannelField field;
    ChoiceCoding coding;
    ChoiceRows rows;
    std::span<const LangKey> keys = {};  // Keys
    int count = 0;                        // Numbers, NoneNumbers
    ChannelMaster master = ChannelMaster::None;
    NamedRecords named = NamedRecords::None;
};

struct CheckDesign {
    int control;
    std::u16string_view tag;
    ChannelPlace place;
    ChannelField field;
    bool writes = true;  // a tick writes the field (else the box only shows it)
};

struct ToneDesign {
    int control;
    std::u16string_view tag;
    ChannelPlace place;
    std::int16_t ChannelData::*field;
    bool dcs;  // the 1024 DCS codes; else the 51 CTCSS tones and the user-defined one
};

// Text boxes, the contact button, labels and panels: their tag, caption and place.
struct PlainDesign {
    int control;
    std::u16string_view tag;
    std::int32_t caption;  // key in section "OTHER"; 0 none
    ChannelPlace place;
    BoxRule rule;
};

std::span<const ChoiceDesign> channelChoices();
std::span<const CheckDesign> channelChecks();
std::span<const ToneDesign> channelTones();
std::span<const PlainDesign> channelPlainControls();
// The design of a list, a check box or a tone list; nullptr for another control.
const ChoiceDesign* choiceDesign(int control);
const CheckDesign* checkDesign(int control);
const ToneDesign* toneDesign(int control);

// The caption key of a list's label and of a check box, by their position
// in the designed arrays.
LangKey choiceLabelKey(int choice);
LangKey checkCaptionKey(int check);

// The order in which Tab moves through the controls.
std::span<const int> channelFocusOrder();

// The rows of the lists that a rule rebuilds: the transmit permit of an
// analog and of a digital channel, the squelch modes, the DMR modes' radio
// settings.
std::span<const LangKey> analogTxPermitKeys();
std::span<const LangKey> digitalTxPermitKeys();
std::span<const LangKey> squelchModeKeys();
LangKey analogTxPermitLabel();
LangKey digitalTxPermitLabel();

} // namespace qm
