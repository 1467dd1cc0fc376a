#pragma once
// The data files that are not of the own versioned kind: the older layout
// without a version, and the versioned files of seven related models. The
// open procedure hands such a file to the reader of its kind, in a fixed
// order; each reader is filled in by the part of the program that reads
// that kind. A kind whose files are recognised but that has no loader yet
// cannot be opened yet, and the user is told so.

#include "common/user_interface.h"
#include "program/program_context.h"

#include <filesystem>
#include <span>
#include <string_view>

namespace qm {

// The related models' body fields (import/other_model_bodies.h).
struct OtherModelBodies;

// Reads a file, converts it into the file-image set and copies that into
// the working set; true when loaded. A related model's file keeps its body
// fields in bodies. On a failure it has shown why, and both sets and the
// bodies are as they were.
using DataFileLoader = bool (*)(ProgramContext& ctx, OtherModelBodies& bodies, UserInterface& ui,
                                const std::filesystem::path& path, bool quiet);

struct OtherModelReader {
    std::string_view family;
    // Check_File_Model: 0 when the header's model and hardware texts (both
    // cleaned) are this family's; any other value when not.
    int (*checkModel)(std::u16string_view model, std::u16string_view hardware) = nullptr;
    // IsFileData_Ver of the family: 0 when it reads the version tag; any
    // other value when not, after showing why.
    int (*checkVersion)(ProgramContext& ctx, UserInterface& ui, std::u16string_view versionTag) = nullptr;
    DataFileLoader load = nullptr;  // nullptr: recognised, not loaded yet
    // The reader of the family's record files, which carry no version: the
    // loader of such files calls it for a head that names the family's
    // model. Only the K212RX has one.
    DataFileLoader loadRecordFile = nullptr;
};

// The readers of the related models, in the order they are tried: K212RX,
// PL-WQ7, PLWQ7S, WQ900, K414RXMK, K393RX, K414RX (the table lies with the
// readers, in import/other_model_readers.cpp).
std::span<const OtherModelReader> otherModelReaders();

// LoadLegacyFileData (legacy_file.h): the reader of the older own layout and
// of the K212RX record files, which carry no version.
DataFileLoader legacyFileLoader();

} // namespace qm
