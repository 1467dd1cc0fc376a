#pragma once
// The set-up the tests of related models' data files share: a fresh
// program whose code plug has a file name, the scripted user, and the path
// each test file is written to and opened from as File > Open opens it;
// the records every family's file test puts in its body and finds in the
// code plug after a load; the version checks; and what a failed load must
// leave as it was.

#include "codeplug/data_set.h"
#include "import/engine/family.h"
#include "import/other_model_bodies.h"
#include "program/program_context.h"
#include "support/code_plugs.h"
#include "support/program_folder.h"
#include "support/scripted_ui.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qm::test {

// The records of a body that every family's load brings into the code plug:
// channel 0 named "CH" on 435 MHz, contact 4 and the received contact of
// the slot, numbered and named for their slots, the message ring on and the
// call ring off (the open keeps ring switches to 0 or 1, so the loaded data
// counts as unchanged).
template <class Body>
void putSharedRecords(Body& body, std::size_t receivedSlot)
{
    body.Channels[0].Valid = 1;
    body.Channels[0].Dup = 0;
    body.Channels[0].RX_Fre = 435.0;
    body.Channels[0].Name.assign(u"CH");
    body.Contacts[4] = numberedContact(4);
    body.RxContacts[receivedSlot] = numberedContact(static_cast<int>(receivedSlot));
    body.Option.MsgRing = 1;
    body.Option.CallRing = 0;
}

// A data file with a byte after its body's last field, the body's length
// counting it.
void addByteAfterLastField(std::vector<std::uint8_t>& file);
// A data file whose body ends `n` bytes early, the body's length matching.
void cutBodyShort(std::vector<std::uint8_t>& file, std::size_t n);

// A damage done to a data file, by what it is.
struct FileDamage {
    const char* what;
    std::function<void(std::vector<std::uint8_t>&)> damage;
};

// A version tag and what the version check gives for it.
struct VersionCase {
    std::string_view tag;
    int result;
};

class ModelFileTest : public ::testing::Test {
protected:
    // The test files are written to `fileName` in the program folder.
    explicit ModelFileTest(std::string_view fileName);

    // Writes the file and opens it as File > Open does, the messages shown
    // before cleared; true when loaded.
    bool openFile(std::span<const std::uint8_t> file);

    // The warning that received contacts beyond the first 200,000 were not
    // imported.
    std::string beyondKeptWarning() const;

    // After a load of a body with putSharedRecords: "Load File OK" alone,
    // the records in the code plug, a file name and no change since the load.
    void expectSharedRecordsLoaded(std::size_t receivedSlot) const;

    // Each tag's result of the family's version check, and the message of a
    // refused version (3) naming the program's `softVersion`; no message
    // for the others.
    void expectVersionChecks(const engine::FamilyRow& row, std::string_view softVersion,
                             std::span<const VersionCase> cases);

    // What a failed load must leave as it was: the code plug, its snapshot,
    // the band and the file name.
    struct LoadState {
        std::unique_ptr<DataSet> working, fileImage;
        std::int16_t band;
        std::u16string curFileName;
        bool noFileName;
    };
    LoadState loadState() const;
    void expectUnchanged(const LoadState& before, std::string_view what) const;

    // Opens a damaged file: refused with the one message of a body that
    // does not read, and everything kept as it was.
    void expectRefused(std::span<const std::uint8_t> file, std::string_view what);

    ProgramFolder folder;
    ProgramContext ctx{folder.path(), folder.config()};
    OtherModelBodies bodies;
    ScriptedUi ui;
    std::filesystem::path path;
};

} // namespace qm::test
