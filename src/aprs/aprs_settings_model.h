#pragma once
// What the APRS settings window ("Frm_APRS") edits, without the window: a
// copy of the working APRS record, set up once when the window opens, the
// rows and choice of every list, the texts of the boxes and the call-sign
// list. Every edit - lists, boxes, the packet-type ticks, the call-sign
// grid and the altitude unit - changes only the copy; OK stores the
// controls into it and gives it back, Cancel drops it.
//
// The window's controls keep the numbers they were designed with: the
// lists are elements of ComboBox1 (ComboBox1(5) is the manual transmit
// interval), the boxes elements of TextBox1.

#include "codeplug/aprs_settings.h"
#include "codeplug/choice_lists.h"
#include "codeplug/data_set.h"
#include "common/language_keys.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

class LangTexts;
struct BandLimits;

// The element of ComboBox1 that each list is; the talk-group rows' call
// types are CallTypeList + row.
enum AprsList : int {
    TxDelayList = 1, SubAudioList = 2, CtcssList = 3, DcsList = 4, ManualIntervalList = 5,
    AutoIntervalList = 6, SideToneList = 7, FixedBeaconList = 8, LatDegreeList = 9, LatSideList = 10,
    LonDegreeList = 11, LonSideList = 12, DestSsidList = 13, OwnSsidList = 14, TxPowerList = 15,
    PreCarrierList = 16, RoamingList = 23, DigitalDelayList = 24, CallTypeList = 27, BandwidthList = 35,
    DisplayTimeList = 36, AltitudeUnitList = 37, AnalogDelayList = 38,
};
inline constexpr int DigitalRows = 8;

// The element of TextBox1 that each box is; the altitude box is "Text1".
enum AprsBox : int {
    DestCallBox = 1, OwnCallBox = 2, PathBox = 3, SymbolTableBox = 4, SymbolBox = 5, BeaconTextBox = 6,
    LatMinutesBox = 7, LonMinutesBox = 8, LatDecimalBox = 9, LonDecimalBox = 10, TalkGroupBox = 11,
    AnalogFreqBox = 19, AltitudeBox = 27,
};
inline constexpr int AnalogFreqs = 8;

// The two position pages.
enum class PositionPage : int { DegreesMinutes = 0, Decimal = 1 };

struct AprsListSpec {
    int list;                      // element of ComboBox1
    std::optional<LangKey> caption;
    // The entries, in order; the stored value is the position of the entry.
    std::vector<std::u16string> (*items)(const LangTexts& texts);
};
// Every list of ComboBox1 the window shows, in element order.
std::span<const AprsListSpec> aprsListSpecs();
const AprsListSpec& aprsListSpec(int list);

struct AprsBoxSpec {
    int box;
    int maxLength;  // characters, and bytes in the system code page
    // True when the box may hold the text; may put it in capitals.
    bool (*accepts)(std::u16string& text);
};
const AprsBoxSpec& aprsBoxSpec(int box);

// The call-sign list's cells: column 1 on/off, 2 the call sign, 3 the SSID.
inline constexpr int CallRows = 32;
enum CallColumn : int { CallOnColumn = 1, CallSignColumn = 2, CallSsidColumn = 3 };
// The entries of the on/off and SSID cell editors.
const std::vector<std::u16string>& callOnOffItems();
const std::vector<std::u16string>& callSsidItems();
// The cell the grid moves to on Enter in an editor of (row, column); rows
// count from 0 and wrap from the last to the first.
struct CallCell {
    int row;
    int column;
    bool operator==(const CallCell&) const = default;
};

// What OK found.
enum class AprsCommit { Stored, FirstTalkGroupNotNumeric };

class AprsSettingsModel {
public:
    // highunit: the altitude unit of the run (0 feet, 1 metres).
    AprsSettingsModel(const DataSet& d, const LangTexts& texts, int highunit, int codePage);

    const std::vector<std::u16string>& items(int list) const;
    int chosen(int list) const;
    // The user's choice with its rules: the top degree clears the minutes,
    // a new altitude unit converts the altitude.
    void choose(int list, int position);

    // The digital rows' report channels and slots.
    const std::vector<ComboPair>& channelRows() const { return channelRows_; }
    int chosenChannel(int row) const { return channels_[static_cast<std::size_t>(row)]; }
    void chooseChannel(int row, int position) { channels_[static_cast<std::size_t>(row)] = position; }
    const std::vector<std::u16string>& slotItems() const { return slotItems_; }
    int chosenSlot(int row) const { return slots_[static_cast<std::size_t>(row)]; }
    void chooseSlot(int row, int position) { slots_[static_cast<std::size_t>(row)] = position; }

    const std::u16string& text(int box) const;
    // A text over the box's byte limit is trimmed and cut to it; returns
    // the text the box holds then.
    const std::u16string& setText(int box, std::u16string text);
    // The checks of leaving the box. True when a frequency was outside
    // every receive range of the band (the band message is due).
    bool leaveBox(int box, const BandLimits& limits);

    // The received packet types shown: Position, MIC-E, OBJECT, ITEM,
    // MESSAGE, WX REPORT, NMEA REPORT, STATUS REPORT, OTHER.
    bool rxFilter(int type) const { return copy_.AprsRxFilter[static_cast<std::size_t>(type)] != 0; }
    void setRxFilter(int type, bool on) { copy_.AprsRxFilter[static_cast<std::size_t>(type)] = on ? 1 : 0; }

    // The position pages are usable while the fixed beacon is on.
    bool positionEnabled() const { return chosen(FixedBeaconList) != 0; }
    PositionPage page() const { return page_; }
    // Switching pages carries the position over to the new page's boxes.
    void showPage(PositionPage page, const BandLimits& limits);

    // Rows 0..31.
    std::u16string callCell(int row, int column) const;
    // Column 2 always; columns 1 and 3 only for an entry with a call sign.
    bool callCellEditable(int row, int column) const;
    // The editor's entry for the cell (on/off and SSID columns).
    int callCellPosition(int row, int column) const;
    void setCallOn(int row, int position);
    void setCallSign(int row, std::u16string_view text);
    void setCallSsid(int row, int position);
    CallCell callEnter(int row, int column) const;

    // OK: the boxes' checks, then the controls into the copy. True in
    // outOfRange when a frequency box was outside the band.
    AprsCommit commit(const BandLimits& limits, bool& outOfRange);
    const APRSData& record() const { return copy_; }
    int altitudeUnit() const { return chosen(AltitudeUnitList); }

private:
    struct ListState {
        std::vector<std::u16string> items;
        int chosen = 0;
    };
    void showRecord(const DataSet& d);
    void showList(int list, int value);
    void syncFromPage(PositionPage left, const BandLimits& limits);

    const LangTexts& texts_;
    int codePage_;
    APRSData copy_;
    std::array<ListState, AnalogDelayList + 1> lists_{};
    std::vector<ComboPair> channelRows_;
    std::array<int, DigitalRows> channels_{};
    std::vector<std::u16string> slotItems_;
    std::array<int, DigitalRows> slots_{};
    std::array<std::u16string, AltitudeBox + 1> texts_box_{};
    PositionPage page_ = PositionPage::Decimal;
    double lastFreq_ = 0;
};

} // namespace qm
