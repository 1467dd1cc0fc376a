#pragma once
// The production file: for the factory, the whole radio memory image of
// the code plug in a text file, with the production map (which 16-byte
// units the chosen record kinds occupy) and a summary of every channel
// written. The production window (ui/frm_auto_test.h) chooses the record
// kinds and the file; the export and the file are here.
//
// While the window is open, block marking is in production mode
// (BlockMarkingState::productionWindowOpen): marks go into the production
// map, and only the record kinds whose box is ticked mark anything.

#include "codeplug/channel.h"
#include "common/lang_texts.h"
#include "common/user_interface.h"
#include "program/program_context.h"
#include "radio/image/block_marking.h"
#include "radio/image/radio_image.h"

#include <array>
#include <filesystem>
#include <span>
#include <string>
#include <system_error>
#include <vector>

namespace qm {

// The record kinds the production window offers: block write flags 0..17.
inline constexpr int AutoTestBoxCount = 18;
using AutoTestBoxes = std::array<bool, AutoTestBoxCount>;

// Get_AutoTest_Flags: flag i is 1 for a ticked box i, else 0; flag 18 (the
// auto-repeater offsets, which have no box) stays.
void getAutoTestFlags(BlockWriteFlags& flags, const AutoTestBoxes& boxes);

// Ten items per channel summarized.
inline constexpr int AutoTestItems = 10;

// The channel summary of an export: ten items per channel the channel
// encoder marks, each its label, "|" and its value.
class AutoTestSummary {
public:
    explicit AutoTestSummary(const LangTexts& texts) : texts_(texts) {}

    // Add_AutoTest_Channel: the ten items of ch; item 0 is its number plus
    // displayOffset, item 1 its number plus commOffset.
    void addChannel(const ChannelData& ch, int displayOffset, int commOffset);
    // No channel summarized (ClearAutoTestMap).
    void clear() { entries_.clear(); }

    int channelCount() const { return static_cast<int>(entries_.size()) / AutoTestItems; }
    std::span<const std::u16string> entries() const { return entries_; }

private:
    const LangTexts& texts_;
    std::vector<std::u16string> entries_;
};

// Save_AutoTest_File: the line "count,10", each summary item in double
// quotes, then one line per production map entry (0 or 1) and one per
// image byte (0..255), each line ended by CR LF. The text is in the ANSI
// code page, characters it lacks as "?". The file is written beside path
// and then put in its place, readable by its owner alone; on a failure the
// file at path stays as it was.
std::error_code saveAutoTestFile(const std::filesystem::path& path, const AutoTestSummary& summary,
                                 std::span<const std::uint8_t> map, std::span<const std::uint8_t> image,
                                 int ansiCodePage);

// How an export ended.
enum class ExportEnd {
    Written,     // the file was written: the window closes
    FileFailed,  // the file could not be written (said): the window closes
    Failed,      // the export failed (said, with its reason): the window stays open
};

// The encode of an export: the flags from the boxes; "Other Data" alone is
// chosen for transfers from now on; the image, the production map and the
// summary cleared; the whole encode with its marks into the map and the
// summary of each channel marked. An encoder that fails says so and the
// encode goes on. The working data is prepared as for a write to the radio.
void encodeForAutoTest(ProgramContext& ctx, BlockMarkingState& marking, RadioImage& image, UnitMap& productionMap,
                       const AutoTestBoxes& boxes, int codePage, AutoTestSummary& summary, UserInterface& ui);

// The export of the production window, after the user chose the file: its
// encode, then the file.
ExportEnd exportAutoTestFile(ProgramContext& ctx, BlockMarkingState& marking, RadioImage& image,
                             UnitMap& productionMap, const AutoTestBoxes& boxes, const std::filesystem::path& path, int codePage,
                             const LangTexts& texts, UserInterface& ui);

} // namespace qm
