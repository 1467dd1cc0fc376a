/*
 * Turns an APRS symbol table character and symbol code into the name the viewer shows. The names
 * are two comma-separated texts, one per table, which split cuts into two 94-entry arrays at
 * compile time. symbolName picks the primary table for "/" and the alternate table for any other
 * table character. For a character other than "\" it appends "-" and that character as an overlay
 * mark.
 */
#include "aprs/aprs_symbols.h"

#include <array>

namespace qm {
namespace {

// Each table as one text, split at ",".
constexpr std::u16string_view PrimaryNames =
    u"Police Stn,No Symbol,Digi,Phone,DX Cluster,HF Gateway,Small Aircraft,Mobile State,WheelChair,Snowmobile,"
    u"Red Cross,Boy Scouts,Home,X,Red Dot,Circle (0),Circle (1),Circle (2),Circle (3),Circle (4),Circle (5),"
    u"Circle (6),Circle (7),Circle (8),Circle (9),Fire,Campgroud,Motorcycle NT,Railroad Engine,Car,File Server,"
    u"HC Future,Aid Station,BBS,Canoe,No Symbol,Eyeball,No Symbol,Grid Square,Hotel,TCP/IP,No Symbol,School,"
    u"Usr Log-ON,MacAPRS,NTS Station,Balloon,Police,TBD,Recrea-Vehicle,Space Shuttle,SSTV,Bus,ATV,WX Service,"
    u"Helicopter,Yacht,WinAPRS,Jogger,Triangle,PBBS,Large Aircraft,WX Station,Dish Antenna,Ambulance,Bicycle,ICP,"
    u"Fire Station,Horse,Fire Truck,Glider,Hospital,IOTA,Jeep,Truck,Laptop,Mic-E Repeater,Node,EMG Op-Center,"
    u"Rover,Grid Square,Antenna,Power Boat,Truck Stop,Truck 18wh,Van,Water Station,X-APRS,Yagi at QTH,Shelter,"
    u"No Symbol,TNC Stream Sw,No Symbol,TNC Stream Sw";

constexpr std::u16string_view AlternateNames =
    u"Emergency,No Symbol,No. Digi,Bank,No Symbol,No. Diam'd,Crash Site,Cloudy,MEO,Snow,Church,Girl Scouts,"
    u"Home(HF),UnknownPos,Destination,No Circle,No Symbol,No Symbol,No Symbol,No Symbol,No Symbol,No Symbol,"
    u"No Symbol,No Symbol,Gas Station,Hail,Park,Gale Fl,No Symbol,NO. Car,Inform Kiosk,Hurricane,No. Box,"
    u"Blowing Snow,Coastguard,Drizzle, Smoke,Freezing Rain,Snow Shower,Haze,Rain Shower,Lightning,Kenwood,"
    u"Lighthouse,No Symbol,Nave-Buoy,Rocket,Parking,Earthquake,Restaurant,Satellite/PACsat,Thunderstorm,Sunny,"
    u"VORTAC Nav Aid,No. WXS,Pharmacy,No Symbol,No Symbol,Wall Cloud,No Symbol,No Symbol,No. Plane,No. WX Stn,"
    u"Rain,No. Diamond,Blowing Dust,No. Civdef,Dx Spot,Sleet,Funnel Cloud,Gale Flags,Ham Store,No. Blk Box,"
    u"Work Zone,SUV,Area Symbol,Milepost,No. Triang,Small Circle,Partly Cloudy,No Symbol,Restrooms,No. Boat,"
    u"Tornado,Truck,Van,Flooding,No Symbol,Sky Warn,No. Shelter,Fog,TNC Stream Sw,No Symbol,TNC Stream Sw";

using NameTable = std::array<std::u16string_view, SymbolNameCount>;

// Cuts the text at each comma into at most SymbolNameCount views into the constant text, keeping
// surrounding spaces. A piece with no comma after it is the rest of the text and ends the loop.
// With fewer pieces than slots, the remaining entries stay empty views; with more, the extra
// pieces are dropped.
constexpr NameTable split(std::u16string_view all)
{
    NameTable names{};
    std::size_t i = 0;
    while (i < SymbolNameCount) {
        const std::size_t comma = all.find(u',');
        names[i++] = all.substr(0, comma);
        if (comma == std::u16string_view::npos)
            break;
        all.remove_prefix(comma + 1);
    }
    return names;
}

// Both tables are built at compile time, so a malformed text fails the build through the asserts
// below rather than at run time.
constexpr NameTable Primary = split(PrimaryNames);
constexpr NameTable Alternate = split(AlternateNames);
// The last slot equals the final name only when the text splits into exactly SymbolNameCount
// pieces; a missing comma would leave it empty and a stray comma would shift it.
static_assert(Primary[SymbolNameCount - 1] == u"TNC Stream Sw" && Alternate[SymbolNameCount - 1] == u"TNC Stream Sw",
              "each table names 94 symbols");
// Pins that entry 36 keeps the space that follows its comma, since split does not trim.
static_assert(Alternate[36] == u" Smoke");

// Symbol codes start at 33, so code 33 is index 0 and code 126 is index 93.
constexpr int FirstCode = 33;

} // namespace

// Uses at(), so an index outside 0..93 throws std::out_of_range; a negative int becomes a huge
// size_t and throws too.
std::u16string_view primarySymbolName(int index) { return Primary.at(static_cast<std::size_t>(index)); }
std::u16string_view alternateSymbolName(int index) { return Alternate.at(static_cast<std::size_t>(index)); }

std::u16string symbolName(std::uint8_t table, std::uint8_t code)
{
    // With 94 names the accepted codes are 33..126, since 33 + 94 = 127. For example code 32 or
    // 127 gives an empty name, as does table 0.
    if (table == 0 || code < FirstCode || code >= FirstCode + SymbolNameCount)
        return {};
    // For example code 36 gives index 3, which is "Phone" in the primary table and "Bank" in the
    // alternate one.
    const int index = code - FirstCode;
    if (table == u'/')
        return std::u16string(primarySymbolName(index));
    std::u16string name(alternateSymbolName(index));
    // For example table 'A' with code 35 gives index 2 and the name "No. Digi-A"; table '\' gives
    // "No. Digi" alone.
    if (table != u'\\') {
        name += u'-';
        name += static_cast<char16_t>(table);
    }
    return name;
}

} // namespace qm
