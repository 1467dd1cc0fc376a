#pragma once
// A dialog model of this folder run in the real edit frame, without a
// window: the test opens a row, acts on the model as the user would and
// presses the frame's buttons; messages go to a scripted user interface.

#include "app/recording_grid.h"
#include "app/record_editing.h"
#include "codeplug/choice_lists.h"
#include "program/program_context.h"
#include "program/program_lang_texts.h"
#include "support/edit_code_plug.h"
#include "support/program_folder.h"
#include "support/scripted_ui.h"

#include <functional>

namespace qm::test {

template <class Model>
class EditorHarness {
public:
    EditorHarness() { *ctx.working = *editCodePlug(); }

    // Opens the row of the list type and runs the script while the dialog
    // is open; the script stores with frame.store or leaves (Cancel).
    void open(int listType, int row, const std::function<void(Model&, RecordEditFrame&)>& script)
    {
        ctx.editState.editListRow[static_cast<std::size_t>(listType)] = row;
        Driver driver(model, script);
        RecordEditSession session(ctx, ui, grid, driver, listType);
        session.run();
        closed = driver.closed;
    }
    std::u16string text(LangKey key) const { return texts.text(key); }
    DataSet& d() { return *ctx.working; }
    std::vector<std::u16string> messages() const
    {
        std::vector<std::u16string> shown;
        for (const auto& m : ui.messages)
            shown.push_back(m.text);
        return shown;
    }

    ProgramFolder folder;
    ProgramContext ctx{folder.path(), folder.config()};
    ScriptedUi ui;
    RecordingGrid grid;
    ProgramLangTexts texts{ctx};
    Model model{ctx, texts, ui};
    bool closed = false;

private:
    class Driver final : public RecordDialog {
    public:
        Driver(Model& m, const std::function<void(Model&, RecordEditFrame&)>& script) : m_(m), script_(script) {}
        RecordModel& model() override { return m_; }
        void exec(RecordEditFrame& frame) override { script_(m_, frame); }
        void close() override { closed = true; }
        bool closed = false;

    private:
        Model& m_;
        const std::function<void(Model&, RecordEditFrame&)>& script_;
    };
};

// Channels 1..count in use, named "Ch <n>" (the fixture's other channels
// keep their names).
void useChannels(DataSet& d, int count);
// The item texts (channel numbers) of a list view.
std::vector<int> numbersOf(const std::vector<ListRow>& rows);

} // namespace qm::test
