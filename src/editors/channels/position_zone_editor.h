#pragma once
// The position zone dialog's model: one of the 32 position zones, edited in
// a copy of the record. A circle (centre and radius) on the map tied to a
// zone, with an on/off switch. The centre is shown twice, on two tabs: as
// degrees with minutes and as decimal degrees; leaving a box or a tab
// converts one form into the other. The radius is in metres or in feet as
// the options' distance unit says (read at each load and store). Wrong
// entries are corrected when their box is left, never reported; every store
// writes the record.
//
// The zone list offers the zones that carry a name, in use or not, then
// "Off"; the stored value is the zone's index, 255 for "Off".

#include "codeplug/position_zone.h"
#include "program/record_dialog.h"

#include <vector>

namespace qm {

struct ProgramContext;
class LangTexts;
class UserInterface;

// The two forms of the centre, as the dialog's tabs.
enum PositionTab : int { MinutesTab, DecimalTab };

enum PositionZoneControl : int {
    PosOnOffLabel = FirstOwnControl,
    PosOnOffChoice,
    PosZoneLabel,
    PosZoneChoice,
    // Tab "ddd.mm.mm".
    PosLatDegreeLabel,
    PosLatDegreeChoice,
    PosLatMinutesLabel,
    PosLatMinutesBox,
    PosLatSideLabel,
    PosLatSideChoice,
    PosLonDegreeLabel,
    PosLonDegreeChoice,
    PosLonMinutesLabel,
    PosLonMinutesBox,
    PosLonSideLabel,
    PosLonSideChoice,
    // Tab "ddd.ddddd".
    PosLatDecimalLabel,
    PosLatDecimalBox,
    PosLatDecimalSideLabel,
    PosLatDecimalSideChoice,
    PosLonDecimalLabel,
    PosLonDecimalBox,
    PosLonDecimalSideLabel,
    PosLonDecimalSideChoice,
    PosRadiusLabel,
    PosRadiusBox,
    PositionZoneControlCount,
};

class PositionZoneEditor final : public RecordModel {
public:
    PositionZoneEditor(ProgramContext& ctx, const LangTexts& texts, UserInterface& ui);

    // No emptiness rule: every store writes the record.
    std::u16string keyField() const override { return u"1"; }
    void writeFields(DataSet& data, int recordIndex) override;
    void choose(int control, int index) override;

    // The user left a tab for the other.
    void leaveTab(PositionTab tab);
    PositionTab shownTab() const { return shownTab_; }
    // The zone index each row of the zone list stands for (255 "Off").
    const std::vector<int>& zoneRows() const { return zoneRows_; }

protected:
    void show(const DataSet& data, const RecordPosition& position) override;
    void boxLeft(int control) override;
    void beforeStore(StoreMove move) override;

private:
    bool inFeet() const;
    void fillZones(const DataSet& data);
    void minutesToDecimal();
    void decimalToMinutes();

    ProgramContext& ctx_;
    const LangTexts& texts_;
    ZoneBarsData copy_{};
    std::vector<int> zoneRows_;
    PositionTab shownTab_ = MinutesTab;
};

} // namespace qm
