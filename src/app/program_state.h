#pragma once
// The program's whole state: the program context and what each feature
// keeps for the run. One object owns it all, made at start; each part of
// the program takes what it needs by reference. Tests create a fresh one.

#include "import/other_model_bodies.h"
#include "pictures/picture_state.h"
#include "program/program_context.h"
#include "radio/image/block_marking.h"
#include "radio/link/comm_log.h"
#include "recordings/recording_entry.h"
#include "update/update_set.h"

#include <filesystem>
#include <utility>
#include <vector>

namespace qm {

struct ProgramState {
    ProgramState(std::filesystem::path programFolder, std::filesystem::path configFolder)
        : ctx(std::move(programFolder), std::move(configFolder))
    {
    }
    ProgramState() : ProgramState({}, {}) {}

    ProgramContext ctx;
    // The radio memory image codec's block write flags and production mode.
    BlockMarkingState blockMarking;
    // The communication log, written while ctx.run.logFlag is on.
    CommLog commLog;
    // The boot image and standby pictures.
    PictureState pictures;
    // The working set of the update window.
    UpdateState update;
    // The radio's recording list.
    std::vector<RecordingEntry> recordings = newRecordingList();
    // The related models' body fields, kept from one load to the next.
    OtherModelBodies otherModels;
};

} // namespace qm
