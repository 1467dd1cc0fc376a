#pragma once
// A record dialog without a window: its model, and a script of steps that
// stand for the user (typing, choosing, pressing Prev, Next or OK). The
// steps run in turn until one closes the dialog; after the last the user
// leaves (Cancel).

#include "program/record_dialog.h"

#include <functional>
#include <utility>
#include <vector>

namespace qm::test {

template <class Model>
class ScriptedRecordDialog final : public RecordDialog {
public:
    using Step = std::function<void(Model&, RecordEditFrame&)>;

    template <class... Args>
    explicit ScriptedRecordDialog(Args&&... args) : editor(std::forward<Args>(args)...)
    {
    }

    Model& model() override { return editor; }
    void exec(RecordEditFrame& frame) override
    {
        for (std::size_t k = 0; k < steps.size() && !closed; ++k)
            steps[k](editor, frame);
    }
    void close() override { closed = true; }

    Model editor;
    std::vector<Step> steps;
    bool closed = false;
};

// The user enters the box, types the text and leaves the box.
template <class Model>
typename ScriptedRecordDialog<Model>::Step typeStep(int box, std::u16string text)
{
    return [box, text](Model& m, RecordEditFrame&) {
        m.enterBox(box);
        m.editText(box, text);
        m.leaveBox(box);
    };
}

// The user presses Prev, Next or OK.
template <class Model>
typename ScriptedRecordDialog<Model>::Step pressStep(StoreMove move)
{
    return [move](Model&, RecordEditFrame& frame) { frame.store(move); };
}

} // namespace qm::test
