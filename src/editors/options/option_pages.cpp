/*
 * Holds the constant tables behind the header's accessors: the twelve frequency limits, the five
 * tone frames, the five tone row tags, the seventeen page layouts with the page table that points
 * at them, and four fixed choice notes. Each page layout is built from the small constexpr helpers
 * below, which wrap a table index into a PageItem of one kind. The page table then joins each
 * layout to its focus entry and exit candidates. The accessors at the end hand these static arrays
 * out as spans or views, so the results stay valid for the whole program.
 */
#include "editors/options/option_pages.h"

namespace qm {
namespace {

using enum Column;
using Kind = PageItem::Kind;

// These index the band's receive limit arrays: leaveLimit reads RxLowLimits[bandRange] and
// RxHighLimits[bandRange].
constexpr int UhfRange = 0;
constexpr int OtherRange = 1;

// The order is relied on elsewhere: 0..3 are the VFO scan limits, 4..7 the first repeater set and
// 8..11 the second, each as start then end pairs, so a pair's start is always the even index. The
// page numbers match where Page12 and Page13 place them.
constexpr LimitBox Limits[LimitBoxCount] = {
    {u"VFOScanStartUHF", langKey(30104), 12, UhfRange},
    {u"VFOScanEndUHF", langKey(30105), 12, UhfRange},
    {u"VFOScanStartVHF", langKey(30106), 12, OtherRange},
    {u"VFOScanEndVHF", langKey(30107), 12, OtherRange},
    {u"Min Freq.ofAutoRepeater (VHF)", langKey(30108), 13, OtherRange},
    {u"MaxFreq.ofAutoRepeater (VHF)", langKey(30109), 13, OtherRange},
    {u"MinFreq.ofAutoRepeater(UHF)", langKey(30110), 13, UhfRange},
    {u"MaxFreq.ofAutoRepeater(UHF)", langKey(30111), 13, UhfRange},
    {u"Min Freq.ofAutoRepeater (VHF1)", langKey(30112), 13, OtherRange},
    {u"Max Freq.ofAutoRepeater (VHF1)", langKey(30113), 13, OtherRange},
    {u"Min Freq.ofAutoRepeater (UHF1)", langKey(30114), 13, UhfRange},
    {u"Max Freq.ofAutoRepeater (UHF1)", langKey(30115), 13, UhfRange},
};

// Frames 0..2 stand on page 9 and frames 3 and 4 on page 16, matching the frame() items of Page9
// and Page16.
constexpr ToneFrame Frames[ToneFrameCount] = {
    {langKey(39300), 9, Left},  {langKey(39301), 9, Right},  {langKey(39302), 9, Right},
    {langKey(39303), 16, Left}, {langKey(39304), 16, Right},
};

// Indexed by row 0..4 through toneRowTag.
constexpr std::u16string_view ToneRowTags[TonesPerFrame] = {u"FirstTone", u"SecondTone", u"ThirdTone",
                                                            u"FourthTone", u"FifthTone"};

// A choice; its column is the element table's.
constexpr PageItem e(int n) { return {Kind::Element, static_cast<std::int16_t>(n)}; }
constexpr PageItem limit(int n, Column c = Left) { return {Kind::Limit, static_cast<std::int16_t>(n), c}; }
// A tone frame; its column is the frame table's.
constexpr PageItem frame(int n) { return {Kind::ToneFrame, static_cast<std::int16_t>(n)}; }

// Each list is drawn from the top of a column down; e(n) numbers index the option element table.
constexpr PageItem Page0[] = {e(0), e(1), e(2), e(47), e(48), e(41), e(42), e(137)};
// The BluetoothFrame item marks where the Bluetooth frame and its choices sit among the page's
// other choices.
constexpr PageItem Page1[] = {e(3),   e(4),   e(55),  {Kind::BluetoothFrame}, e(92),  e(93),
                              e(94), e(97), e(98), e(141),                e(142), e(144), e(149)};
constexpr PageItem Page2[] = {e(5), e(6), e(151)};
constexpr PageItem Page3[] = {e(8), e(9), e(40)};
constexpr PageItem Page4[] = {e(10), e(11), e(160)};
constexpr PageItem Page5[] = {e(13), e(14), e(15), e(16),  e(17),  e(18),  e(19), e(20),
                              e(21), e(22), e(23), e(69), e(105), e(106), e(107), e(113)};
constexpr PageItem Page6[] = {e(115), e(24), e(25),  e(26),  e(27),  e(46),  e(43),       e(75),       e(79),
                              e(80),  e(81), e(136), e(143), e(155), e(156), e(157), e(168)};
constexpr PageItem Page7[] = {e(30), e(49), e(152), e(153), e(35), e(31), e(60),
                              e(64), e(72), e(84),  e(85),  e(86), e(66), e(112)};
// The Cells and Password items place the 28 power-on text cells and the password box between these
// choices.
constexpr PageItem Page8[] = {e(44),   {Kind::Cells}, e(45),  {Kind::Password}, e(117), e(118),
                              e(119), e(120),        e(121), e(139),           e(140)};
// Tone frames 0..2 sit among the choices, with e(95) between the first and second frame.
constexpr PageItem Page9[] = {e(38),  e(51),  e(54),       e(53),           e(12),           e(58),
                              e(61),  e(102), e(165),      frame(0),  e(95),    frame(1),
                              frame(2)};
constexpr PageItem Page10[] = {e(36),         e(50),         e(127),        e(59),         e(76),
                               e(87),         e(91),         e(103),        e(62),         e(99),
                               e(100),        e(108),        e(109),        e(111),        e(128),
                               e(129),        e(130), e(132), e(154), e(158),
                               e(159), e(161), e(162), e(163), e(164),
                               e(70)};
constexpr PageItem Page11[] = {e(37), e(67), e(52), e(96), e(104), e(89), {Kind::GpsText}, e(150), e(167)};
// All four VFO scan limits are listed, but isShown shows only the pair matching the band code.
constexpr PageItem Page12[] = {e(28), limit(0), limit(1), limit(2), limit(3)};
constexpr PageItem Page13[] = {e(71),         e(114),        e(77),         e(78),         e(145),
                               e(146),        e(147),        e(148),        e(123),        e(124),
                               e(125),        e(131),        e(138),        e(133),        e(126),
                               e(101), e(110), e(134), e(135), limit(4, Right),
                               limit(5, Right), limit(6, Right), limit(7, Right), limit(8, Right), limit(9, Right),
                               limit(10, Right), limit(11, Right)};
constexpr PageItem Page14[] = {e(32), e(90)};
constexpr PageItem Page15[] = {e(63), e(88), e(29), e(82), e(166)};
constexpr PageItem Page16[] = {frame(3), frame(4)};

// Marks an empty candidate slot; pageFirstElement and pageLastElement skip any negative number.
constexpr std::int16_t None = -1;

// Each row gives the caption, items, focus entry candidates, exit candidates and, where no exit
// choice exists, the exit text box. Page 9 ends on tone time box 14, which is 5 * frame 2 + row 4,
// the last row of its last frame. Pages 12 and 13 end on the last limit they show. Page 1 tries
// choice 149 first and falls back to 55 if 149 is hidden.
constexpr OptionPage Pages[OptionPageCount] = {
    {langKey(39400), Page0, {0, None}, {137, None}, {}},
    {langKey(39401), Page1, {3, None}, {149, 55}, {}},
    {langKey(39402), Page2, {5, None}, {151, None}, {}},
    {langKey(39403), Page3, {8, None}, {40, None}, {}},
    {langKey(39404), Page4, {10, None}, {160, None}, {}},
    {langKey(39405), Page5, {13, None}, {113, None}, {}},
    {langKey(39406), Page6, {115, None}, {157, None}, {}},
    {langKey(39407), Page7, {30, None}, {112, None}, {}},
    {langKey(39408), Page8, {44, None}, {140, None}, {}},
    {langKey(39409), Page9, {38, None}, {None, None}, BoxId{BoxGroup::ToneTime, 14}},
    {langKey(39410), Page10, {36, None}, {159, None}, {}},
    {langKey(39411), Page11, {37, 67}, {150, None}, {}},
    {langKey(39412), Page12, {28, None}, {None, None}, BoxId{BoxGroup::Limit, 3}},
    {langKey(39413), Page13, {71, None}, {None, None}, BoxId{BoxGroup::Limit, 11}},
    {langKey(39414), Page14, {32, None}, {90, None}, {}},
    {langKey(39415), Page15, {63, None}, {82, None}, {}},
    {langKey(39416), Page16, {None, None}, {None, None}, {}},
};

// Each note is keyed by element number, not by page.
constexpr ChoiceNote Notes[] = {
    {151, u"Recommend setting is 250ms."},
    {31, u"Recommend setting is 100mS."},
    {140, u"Set ON to allow MCU Reboot"},
    {63, u" Recommend setting is 5 for normal use."},
};

} // namespace

// These spans and views refer to namespace-scope constexpr arrays, so they never dangle.
std::span<const LimitBox> limitBoxes() { return Limits; }
std::span<const ToneFrame> toneFrames() { return Frames; }
// The row must lie in 0..TonesPerFrame - 1.
std::u16string_view toneRowTag(int row) { return ToneRowTags[row]; }
std::span<const OptionPage> optionPages() { return Pages; }
std::span<const ChoiceNote> choiceNotes() { return Notes; }

} // namespace qm
