#pragma once
// The windows of a programming transfer for tests: the object choice and
// the password prompt answer from a script, the progress window runs the
// transfer on the event loop as the real one does, and everything shown is
// recorded.

#include "radio/link/transfer_windows.h"

#include <QEventLoop>
#include <QPointer>

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qm::test {

class ScriptedTransferWindows : public TransferWindows {
public:
    // What OK of the object choice gives; nothing: the window is closed
    // without OK.
    std::optional<TransferObjSel> objects;
    int objectChoices = 0;

    // Entries of the password prompt in order; nothing or an empty script:
    // Cancel.
    std::deque<std::optional<std::u16string>> passwords;
    int passwordPrompts = 0;

    // Progress windows shown: their captions and every value shown.
    std::vector<std::u16string> progressCaptions;
    std::vector<int> progressValues;
    bool progressOpen() const { return loop_ != nullptr; }
    // Runs after every value shown, from the event loop as a click would
    // (for example to press Cancel once the bar reaches a value).
    std::function<void(int percent)> afterProgress;
    // Presses Cancel of the progress window shown.
    void pressCancel();

    // Radio information windows shown and what the last one showed.
    int radioInfoShown = 0;
    RadioInfoData shownInfo;
    RadioIdentity shownRadio;

    void chooseObjects(TransferObjSel& sel) override;
    void runProgress(TransferProgress& display, std::function<void()> start, std::function<void()> cancel) override;
    void closeProgress() override;
    std::optional<std::u16string> askPassword() override;
    void showRadioInfo(const RadioInfoData& info, const RadioIdentity& radio) override;

private:
    QEventLoop* loop_ = nullptr;
    bool closed_ = false;
    std::function<void()> cancel_;
};

} // namespace qm::test
