/*
 * Holds the fixed table of key functions, indexed by function code, each an English name and a
 * help sentence. It answers three questions about a code: which language key gives its display
 * text, whether a key list offers it under the current GPS and APRS switches, and which help
 * sentence belongs to a chosen text. Because the table index is the code, entries must keep their
 * order and new ones go at the end.
 */
#include "editors/options/key_functions.h"

#include <algorithm>
#include <array>

namespace qm {
namespace {

constexpr auto Off = langKey(39006);
// Codes 1 to 30 index this list from zero: code 1 is key 30050, code 30 is key 30079.
constexpr auto FirstTexts = langKeyList(30050, 30);   // codes 1..30
// Codes 31 to 54 continue here: code 31 is key 39200, code 54 is key 39223.
constexpr auto LaterTexts = langKeyList(39200, 24);   // codes 31..54

// Shared by the six hot key entries, so keyHelpSentence gives this same sentence for each of them.
constexpr std::u16string_view HotKeyHelp = u"Selects Hot Keys 1-6 Note: Hot key setup details on next page";

// Entry n is code n; the array length is KeyFunctionCount, so a table with more entries than that
// does not compile.
constexpr std::array<KeyFunction, KeyFunctionCount> Functions{{
    {u"Off", u"No Function"},
    {u"Voltage", u"Shows the battery voltage."},
    {u"Power", u"Switches the transmit power of the current channel."},
    {u"Repeater", u"Switches the repeater talk-around on or off."},
    {u"Reverse", u"Swaps the receive and transmit frequencies of the current channel."},
    {u"Digital Encryption", u"Switches the encryption of the current digital channel on or off."},
    {u"Call", u"Opens the call menu to start a call."},
    {u"Vox", u"Switches the voice-operated transmission on or off."},
    {u"V/M", u"Switches between frequency mode (VFO) and channel mode (MEM)."},
    {u"Sub PTT", u"Sub channel PTT, press to start the call on sub channel (NOTE: On PF1 - PF2 - PF3 Keys Only)"},
    {u"Scan", u"Starts or stops the scan of the current scan list."},
    {u"FM", u"Switches the FM broadcast radio on or off."},
    {u"Alarm", u"Long press the key to start alarm, short press again to exit the alarm."},
    {u"Record Switch", u"Switches the recording of calls on or off."},
    {u"Record", u"Starts or stops a recording."},
    {u"SMS", u"Opens the SMS menu."},
    {u"Dial", u"Opens the dial screen to enter a radio ID to call."},
    {u"GPS Information", u"Check the GPS position information"},
    {u"Monitor", u"Opens the squelch while the key is held, to listen to weak signals."},
    {u"Main Channel Switch", u"Switches the main channel between channel A and channel B."},
    {u"Hot Key 1", HotKeyHelp},
    {u"Hot Key 2", HotKeyHelp},
    {u"Hot Key 3", HotKeyHelp},
    {u"Hot Key 4", HotKeyHelp},
    {u"Hot Key 5", HotKeyHelp},
    {u"Hot Key 6", HotKeyHelp},
    {u"Work Alone", u"Switches the work-alone alarm on or off."},
    {u"Nuisance Delete", u"Removes the current channel from the running scan."},
    {u"Digital Monitor", u"Switches the digital monitor on or off."},
    {u"Sub CH Switch", u"Switches the sub channel on or off."},
    {u"Priority Zone", u"Switches to the priority zone."},
    {u"Programming Scan",
     u"Press the key to start or stop the VFO scan.   \nThe VFO scan start and end frequency should be set in CPS "
     u"-Optional Setting - VFO Scan."},
    {u"MIC Sound Quality", u"Switches the sound quality of the microphone."},
    {u"LastCall Reply", u"Calls back the last caller."},
    {u"Channel Type Switch", u"Switches the current channel between analog and digital."},
    {u"Ranging", u"Shows the distance to the last caller that sent its position."},
    {u"Roaming", u"Switches the roaming on or off."},
    {u"Channel Ranging", u"Measures the distance to the radios on the current channel."},
    {u"Max Volume", u"Sets the volume to its maximum while the key is held."},
    {u"Slot Switch", u"Switches the time slot of the current digital channel."},
    {u"APRS Type Switch", u"Switches the APRS report between analog and digital."},
    {u"Zone Select", u"Opens the zone list to choose the current zone."},
    {u"Timed Roaming Set", u"Switches the timed roaming on or off."},
    {u"APRS Set", u"Opens the APRS settings."},
    {u"Mute timing",
     u"Press the key to mute the radio in set time. The mute timing should be set in CPS -Optional Setting - Other "
     u"-Mute Timing."},
    {u"CTC/DCS Set", u"Opens the CTCSS/DCS setting of the current channel."},
    {u"TBST Send", u"Sends the tone burst to open a repeater."},
    {u"Bluetooth", u"Switches Bluetooth on or off."},
    {u"Gps", u"Switches the GPS receiver on or off."},
    {u"Ch.Name", u"Switches the display between channel name and frequency."},
    {u"CDT Scan",
     u"Enable / disable the CTCSS/DCS scanning for the analog channel. When the radio finds matched CTCSS/DCS for "
     u"current channel, it will open the speaker and start receiving.\nOnly the analog channels with CTCSS/DCS "
     u"signalling is able to start the CDT scanning."},
    {u"AM/FM", u"Switches the receive modulation between AM and FM."},
    {u"VFO SCAN",
     u"Press the key to start or stop the VFO scan.\n The VFO scan start and end frequency should be set in "
     u"CPS->Optional Setting->VFO Scan."},
    {u"APRS Send", u"Sends the own position by APRS at once."},
    {u"Ana Aprs Info", u"Shows the analog APRS information received."},
}};

// Codes a list leaves out whatever the switches say.
constexpr int NotOnP[] = {6, 9};
// By the table these are Sub PTT, Alarm, Monitor and TBST Send; with the code <= 53 test in
// keyListOffers the long list also lacks Ana Aprs Info (54).
constexpr int NotOnLong[] = {9, 12, 18, 46};
// GPS Information, Ranging and Channel Ranging, hidden from every list while the GPS switch is
// off.
constexpr int GpsFunctions[] = {17, 35, 37};
// APRS Type Switch and APRS Set, hidden from every list while the APRS switch is off.
constexpr int AprsFunctions[] = {40, 43};

// A linear search, enough for lists of a few entries.
bool isOneOf(int code, std::span<const int> codes) { return std::ranges::find(codes, code) != codes.end(); }

} // namespace

// The whole table, index equal to code.
std::span<const KeyFunction> keyFunctions() { return Functions; }

LangKey keyFunctionTextKey(int code)
{
    // Negative codes get the same text key as code 0.
    if (code <= 0)
        return Off;
    if (code <= 30)
        return FirstTexts.at(code - 1);
    // Codes from 31 up index LaterTexts from zero, which holds 24 keys, enough for codes up to 54.
    return LaterTexts.at(code - 31);
}

bool keyListOffers(KeyList list, int code, bool gpsSwitch, bool aprsSwitch)
{
    // Code 0 is offered by every list, whatever the switches say, so a key can always be set back
    // to it.
    if (code == 0)
        return true;
    // Codes outside 0 to 54 are never offered.
    if (code < 0 || code >= KeyFunctionCount)
        return false;
    // The switch tests come before the list, so they hide these codes from all three lists alike.
    if ((!gpsSwitch && isOneOf(code, GpsFunctions)) || (!aprsSwitch && isOneOf(code, AprsFunctions)))
        return false;
    switch (list) {
    case KeyList::Short: return true;
    case KeyList::P: return !isOneOf(code, NotOnP);
    // Example: code 54 fails code <= 53 and code 12 is in NotOnLong, so neither is in the long
    // list; code 10 passes both and is offered.
    case KeyList::Long: return code <= 53 && !isOneOf(code, NotOnLong);
    }
    // Reached only for a KeyList value outside the three enumerators.
    return false;
}

std::u16string_view keyHelpSentence(std::u16string_view chosenText)
{
    // An exact, case-sensitive match on the English name; the first matching entry in code order
    // wins.
    auto found = std::ranges::find(Functions, chosenText, &KeyFunction::name);
    // A language-file display text that differs from every English name gives an empty sentence.
    return found == Functions.end() ? std::u16string_view{} : found->help;
}

} // namespace qm
