#pragma once
// The one road by which a related model's file is loaded. The file is read
// whole; its body is parsed into a copy of the model's body fields; the
// tree is built from them and imported into a copy of the working set.
// Only when all of that succeeded does the load take effect, all at once:
// the model's body fields, the file-image set, the working set with its
// band, the band text that named it, the zones' and scan lists' members
// without repeats, and the data's having a file. A load that fails on the
// way has shown why and changed none of them.
//
// A node the import cannot take is left out from the record it failed in
// on, and the load goes on; so does a tree the family may build in part
// (FamilyRow::keepsBuildFrom). What a load left out is said once, when it
// has taken effect: language text 302535 of section "OTHER", then a line
// for each top-level node left out, with the node and value it failed at.
// So is what the fit of the loaded values changed (showFittedFields).
//
// Messages: a body that cannot be parsed shows "Get_FileData_Ver_Error";
// any other failure shows language text 99113 of section "OTHER".

#include "files/body_walk.h"
#include "files/data_file.h"
#include "files/other_data_files.h"
#include "import/engine/family.h"
#include "import/engine/tree_table.h"
#include "import/other_model_bodies.h"
#include "import/tree/standard_tree.h"
#include "platform/zeroed_pages.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace qm::engine {

// A versioned data file read whole: its version number and its body.
struct ContainerFile {
    int version = 0;
    std::vector<std::uint8_t> body;
};

// Reads a versioned data file; nothing after language text 99113 when it
// cannot be read or its length field does not fit the file.
std::optional<ContainerFile> readContainerFile(ProgramContext& ctx, UserInterface& ui,
                                               const std::filesystem::path& path);

// Shows language text 99113 of section "OTHER".
void showCannotLoad(ProgramContext& ctx, UserInterface& ui);

// The model's body fields as the last load left them, or all zero before
// the first load.
template <class Body>
MappedPtr<Body> copyOfModelBody(const std::shared_ptr<const Body>& kept)
{
    // Bodies are tens of megabytes: each in a huge-page block of its own.
    if (!kept)
        return makeMapped<Body>();
    return makeMapped<Body>(*kept);
}

// Imports a built tree into a copy of the working set, brings its values
// into the ranges the data file writer and the radio encoders accept
// (fitLoadedData), makes the load take effect, keepBody keeping the model's
// new body fields with it, says what the import and the build (notBuilt)
// left out, then which fields were brought into range.
bool importAndCommit(ProgramContext& ctx, UserInterface& ui, const StandardTree& tree,
                     const std::function<void()>& keepBody, std::vector<ImportError> notBuilt = {});

// Shows the family's warning of received contacts the import cannot take.
void showNotKeptWarning(ProgramContext& ctx, UserInterface& ui, const FamilyRow& row);

// Builds the tree of a parsed body and goes on with importAndCommit, the
// body taking the place of kept when the load takes effect; when the body
// held records it does not keep, the family's warning is shown once the
// tree stands.
template <class Body>
bool convertAndCommit(ProgramContext& ctx, UserInterface& ui, const FamilyRow& row,
                      std::span<const NodeRow<Body>> table, MappedPtr<Body> body, std::shared_ptr<const Body>& kept,
                      std::uint8_t carried, bool recordsNotKept = false)
{
    StandardTree tree;
    std::vector<ImportError> notBuilt;
    try {
        notBuilt = buildTree(tree, row, table, *body, carried);
    } catch (const std::exception&) {
        showCannotLoad(ctx, ui);
        return false;
    }
    if (recordsNotKept)
        showNotKeptWarning(ctx, ui, row);
    std::shared_ptr<const Body> built(std::move(body));
    return importAndCommit(ctx, ui, tree, [&] { kept = std::move(built); }, std::move(notBuilt));
}

// Whether a body keeps received contacts in use in slots beyond those the
// code plug holds: its tree carries them, the import passes them over.
template <class Body>
bool keepsReceivedBeyondCodePlug(const Body& body)
{
    if constexpr (requires { body.RxContacts; }) {
        if constexpr (std::tuple_size_v<decltype(body.RxContacts)> > static_cast<std::size_t>(RxContactCount)) {
            return std::any_of(body.RxContacts.begin() + RxContactCount, body.RxContacts.end(),
                               [](const ContactData& c) { return c.Valid > 0; });
        }
    }
    return false;
}

// Load_File of a family: F names its row, its body layout, its tree and
// where its body fields are kept.
template <class F>
bool loadDataFile(ProgramContext& ctx, OtherModelBodies& bodies, UserInterface& ui, const std::filesystem::path& path,
                  bool /*quiet*/)
{
    std::optional<ContainerFile> file = readContainerFile(ctx, ui, path);
    if (!file)
        return false;
    std::shared_ptr<const typename F::Body>& kept = bodies.*F::keptBody;
    auto body = copyOfModelBody(kept);
    BodyReadResult read = body::readLayout(F::layout(), *body, std::move(file->body),
                                           {file->version, ctx.ansiCodePage, ctx.band.Limits});
    if (!showBodyRead(ui, read))
        return false;
    bool notKept = read.recordsNotKept > 0 || keepsReceivedBeyondCodePlug(*body);
    return convertAndCommit(ctx, ui, F::row(), F::tree(), std::move(body), kept, CarriesAll, notKept);
}

// The reader table's entry of a family whose files are recognised and
// whose versions are checked, but that has no loader yet.
template <class F>
OtherModelReader checksOf()
{
    return {F::row().family,
            [](std::u16string_view model, std::u16string_view hardware) {
                return checkFileModel(F::row(), model, hardware);
            },
            [](ProgramContext&, UserInterface& ui, std::u16string_view tag) {
                return isFileDataVer(F::row(), ui, tag);
            }};
}

// The reader table's entry of a family.
template <class F>
OtherModelReader readerOf()
{
    OtherModelReader entry = checksOf<F>();
    entry.load = &loadDataFile<F>;
    return entry;
}

} // namespace qm::engine
