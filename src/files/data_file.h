#pragma once
// The program's own data file (".rdt"; ".dcf" files take the same road):
// a container around the body, which holds the file-image data set.
//
//   offset 0      5 bytes  the version tag: "V" and four digits, "V1299" as written
//   offset 5      4 bytes  L, the body's length in bytes, signed, little-endian
//   offset 9      L bytes  the body (body_layout.h), which begins with the
//                          data-set header: model text (8 bytes), band code
//                          (2 bytes) and hardware version text (4 bytes)
//   offset 9 + L  5 bytes  the version tag again
//
// Versions "V1231" to "V1299" are read. A file without a version tag, or of
// another model, goes to the reader of its kind (other_data_files.h).
//
// Every load decodes into a scratch data set, brings its values into the
// ranges the writer and the radio encoders accept (fitLoadedData), and
// takes it over only when the whole file was read: a file that is refused
// leaves the working set, the file-image set (the snapshot) and the current
// file name as they were. A load into the working set then tells which
// fields the fit changed (showFittedFields), quiet or not.
// Every save builds the whole body before it touches the disk and replaces
// the old file only with a complete new one.

#include "common/user_interface.h"
#include "files/body_reader.h"
#include "files/file_body.h"
#include "program/program_context.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace qm {

struct OtherModelBodies;

inline constexpr std::size_t ContainerHeadBytes = 9;  // the tag and the length
inline constexpr std::size_t ContainerTagBytes = 5;
// The data set's header at the start of a data file's head: model text (8
// bytes), band code (2) and hardware version text (4).
inline constexpr std::size_t DataSetHeaderBytes = 14;
// No data file the program reads is longer: the largest body and its
// container.
inline constexpr std::size_t MaxDataFileBytes = FileBody::MaxBytes + ContainerHeadBytes + ContainerTagBytes;

// The container's length field, after its tag (least significant byte
// first); the bytes hold the container's head.
std::int32_t containerLength(std::span<const std::uint8_t> file);

// Shows what a body's parse has to say: each width message of its texts
// once, then "Get_FileData_Ver_Error" and where the parse stopped when it
// failed. True when it succeeded.
bool showBodyRead(UserInterface& ui, const BodyReadResult& read);

// IsFileData_Tag: "V" followed by a number.
bool isFileDataTag(std::u16string_view tag);

// The number of a tag of "V" and four digits; nothing for any other text.
std::optional<int> tagVersion(std::u16string_view tag);

// The format version a tag names when the program reads that version
// (1231..1299); nothing for any other tag.
std::optional<int> readableFileVersion(std::u16string_view tag);

// IsFileData_Ver: 0 for a version the program reads; 3 for any other "V"
// and number, after showing "IsFileData_Ver_Error!" with both versions;
// 1 for a text that is no version tag.
int isFileDataVer(UserInterface& ui, std::u16string_view tag);

// Check_Own_File_Model: 0 for the model text "K414T" with the hardware
// text "V100" or "V101", 1 for another model, 2 for "K414T" with another
// hardware text. Both texts are cleaned first (rtrimNullStr).
int checkOwnFileModel(std::u16string_view model, std::u16string_view hardware);

// The refusal of a file's version: "IsFileData_Ver_Error!", the newest
// version the reader takes and the file's.
std::u16string fileVersionError(std::u16string_view newestTag, std::u16string_view tag);

// What the container check found out about a file.
struct FileCheck {
    enum Kind : int {
        Own = 0,          // an own data file of a version the program reads
        Unversioned = 1,  // no version tag: the older layout
        OtherModel = 2,   // a versioned file of another model, or of another hardware version
        Refused = 3,      // refused; the reason has been shown
    };
    Kind kind = Refused;
    std::u16string versionTag;
    std::u16string model;     // the header's model text, cleaned
    std::u16string hardware;  // the header's hardware version text, cleaned
};

// CheckFileData: reads the tag, the header and the trailer of the file.
// A file that cannot be read, or whose trailer does not repeat its tag
// (a file cut short among them), is refused with a message.
FileCheck checkFileData(ProgramContext& ctx, UserInterface& ui, const std::filesystem::path& path);

// OpenFileData: loads the file at path of any kind the program reads; true
// when it was loaded. A related model's file keeps its body fields in
// bodies. quiet leaves out "Load File OK" for the own kinds (a related
// model's file shows it always). It does not change curFileName: the caller
// names the data after the file it opened.
bool openFileData(ProgramContext& ctx, OtherModelBodies& bodies, UserInterface& ui, const std::filesystem::path& path,
                  bool quiet);

enum class LoadMode {
    Quiet = 1,  // a default file: into the file-image set only
    Open = 2,   // an opened file: into both sets, the members repaired
};

// LoadFileData: reads an own data file. Quiet: the file-image set takes the
// file and nothing else changes, and nothing is shown. Open: as
// takeOverOpenedFile. False, after a message, when the file cannot be read
// or parsed, or names a band the program does not know; nothing has
// changed then.
bool loadFileData(ProgramContext& ctx, UserInterface& ui, const std::filesystem::path& path, LoadMode mode,
                  bool quiet);

// The end of every load of an opened file: the parsed set's values are
// brought into range, it becomes the file-image set and is copied into the
// working set (with the band its header names), zone and scan-list members
// lose repeats in the working set, noFileName is cleared, the fields the
// fit changed are named, and "Load File OK" is shown unless quiet. A band
// the program does not know refuses it after a message: false, and both
// sets stay.
bool takeOverOpenedFile(ProgramContext& ctx, UserInterface& ui, std::unique_ptr<DataSet> parsed, bool quiet);

// LoadFileDataQuiet: loads an own data file into both sets without a
// success message (the fields its fit changed are named); curFileName and
// noFileName stay. True when loaded.
bool loadFileDataQuiet(ProgramContext& ctx, UserInterface& ui, const std::filesystem::path& path);

// SaveFileData: takes the snapshot of the working set and writes it to
// curFileName as a "V1299" file. True, after "Save File OK", when saved;
// false after a message when the body could not be built or the file not
// written. The snapshot counts only once the file is complete: after a
// failed save the data still counts as changed and the old file is intact.
// showSaved runs once the file is written, before the message (the window
// caption shows the file's name).
bool saveFileData(ProgramContext& ctx, UserInterface& ui, const std::function<void()>& showSaved = {});

// WriteFileData: writes a finished body in its container to path, replacing
// the file there only when the new one is complete. False after a message
// when it could not.
bool writeFileData(UserInterface& ui, const std::filesystem::path& path, std::span<const std::uint8_t> body);

} // namespace qm
