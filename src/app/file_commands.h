#pragma once
// The File menu's commands on the data file: New, Open, Save and Save As,
// Set > Initialization, Tools > Export, and the question that offers to save
// changed data before it is replaced (File > New, Program > Read). The main
// window runs them from its menu and tool bar; closing asks through
// isDataModified and save.

#include "common/user_interface.h"
#include "program/program_context.h"

#include <filesystem>
#include <functional>

namespace qm {

struct OtherModelBodies;

// How an offer to save changed data ended.
enum class SaveOffer { Unchanged, Saved, SaveFailed, NotWanted, Cancelled };

// The question that offers to save: asked (Yes, No, Cancel) only when
// isModified says the data changed; Yes runs save. An empty isModified
// means never changed, an empty save means nothing saved.
SaveOffer offerToSave(UserInterface& ui, std::u16string_view question, const std::function<bool()>& isModified,
                      const std::function<bool()>& save);

// The save question's text, MSG/9001, read from the current language file
// alone.
std::u16string saveQuestion(const ProgramContext& ctx);

// What the commands need of the main window.
struct FileCommandHooks {
    // Shows the whole working data set again, the caption with the current
    // file's name included (ShowListByData).
    std::function<void()> showListByData;
    // Shows the caption again with the current file's name.
    std::function<void()> showCaption;
};

class FileCommands {
public:
    FileCommands(ProgramContext& ctx, OtherModelBodies& bodies, UserInterface& ui, FileCommandHooks hooks = {});

    // IsDataModified on the program's two data sets.
    bool isDataModified() const;

    // The save question on the program's data: when the data changed,
    // MSG/9001 with Yes, No and Cancel; Yes saves first. File > New goes on
    // whatever the answer.
    SaveOffer offerToSave();

    // File > New: the save question (Cancel goes on), the question
    // OTHER/99112, then the default code plug (newFileData).
    void newFile();

    // Set > Initialization: File > New without the question OTHER/99112. A
    // Cancel in the save question, or a Yes whose save did not happen, keeps
    // the data.
    void initialize();

    // NewFileData: the default code plug, shown.
    void newFileData();

    // File > Open: with changed data the question OTHER/99115 (Yes saves
    // first, Cancel ends), then a data file chosen by the user. A ".rdt"
    // file (in any case) becomes the current file and the last file of the
    // next start; any other one names the current file after it with the
    // extension ".rdt". A file that does not load changes neither.
    void open();

    // File > Save: Save As while the data has no file of its own; else the
    // file name and OTHER/99114, and OK saves. True when the data was saved.
    bool save();

    // File > Save As: a file chosen by the user becomes the current file
    // and is saved; true when saved. A failed save keeps the former name.
    bool saveAs();

    // Tools > Export: a file chosen by the user (no filter) gets the code
    // plug in the related model's layout through exportFile. A cancelled
    // chooser exports nothing.
    using RelatedModelExport = std::function<void(const std::filesystem::path&)>;
    void exportRelatedModel(const RelatedModelExport& exportFile);

private:
    // SaveCurrentFile: saves to the current file, shows its name in the
    // caption before the success message and makes it the last file of the
    // next start.
    bool saveCurrentFile();
    std::u16string filter(bool withDcf) const;

    ProgramContext& ctx_;
    OtherModelBodies& bodies_;
    UserInterface& ui_;
    FileCommandHooks hooks_;
};

} // namespace qm
