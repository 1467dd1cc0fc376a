#pragma once
// A related model's row: how its data files are recognised, which versions
// its reader takes and what its tree names by code and index. The engine's
// model check, version check and tree builder read nothing else of a model.

#include "common/language_keys.h"
#include "common/user_interface.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace qm::engine {

struct BandText {
    std::int16_t code;
    std::u16string_view text;
};

struct FamilyRow {
    std::string_view family;                            // the reader table's name: "K212RX"
    std::u16string_view model;                          // the header's model text: "K212RXP"
    std::span<const std::u16string_view> hardware;      // the hardware versions it reads
    std::span<const std::u16string_view> acceptedTags;  // the version tags it reads
    std::u16string_view newestTag;                      // the version its refusal names
    int receivedContacts;                               // slots of its received-contact list
    std::span<const BandText> bandTexts;                // the Band node's text by band code
    std::u16string_view otherBandText;                  // ... for any other code
    std::span<const std::u16string_view> keyNames;      // the side-key nodes, in body order
    // Shown, and the load goes on, when the file held received contacts
    // beyond those the import takes; nullptr: nothing is shown.
    const LangKey* notKeptWarning = nullptr;
    // The top-level node from which a tree that cannot be built on keeps the
    // nodes built so far and the load goes on; empty: such a tree refuses
    // the file.
    std::u16string_view keepsBuildFrom = {};
};

// Check_File_Model: 0 for the model with a hardware version it reads, 1 for
// another model, 2 for the model with another hardware version. Both texts
// are cleaned first (trailing blanks, then everything from a NUL).
int checkFileModel(const FamilyRow& row, std::u16string_view model, std::u16string_view hardware);

// IsFileData_Ver: 0 for a tag the family reads; 3 for any other "V" and
// number, after "IsFileData_Ver_Error!" naming the newest version the
// family reads and the file's; 1 for a text that is no version tag.
int isFileDataVer(const FamilyRow& row, UserInterface& ui, std::u16string_view tag);

// The Band node's text for a band code.
std::u16string_view bandText(const FamilyRow& row, int code);

// The name of side-key node k; empty for any k the family does not name.
std::u16string_view keyName(const FamilyRow& row, int k);

} // namespace qm::engine
