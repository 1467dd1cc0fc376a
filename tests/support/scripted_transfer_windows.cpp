/*
 * Plays the transfer windows for tests without any real window. Object choices and passwords come
 * from scripts. runProgress spins a local event loop that starts the transfer and records each
 * progress value. The loop ends when closeProgress quits it or when the hang timer presses Cancel.
 */
#include "support/scripted_transfer_windows.h"

#include <QTimer>

#include <chrono>

namespace qm::test {

namespace {
// A transfer that has not ended by then has hung: it is cancelled, which its
// messages show.
constexpr std::chrono::seconds Hung{120};
} // namespace

void ScriptedTransferWindows::chooseObjects(TransferObjSel& sel)
{
    ++objectChoices;
    if (objects)
        sel = *objects;
}

void ScriptedTransferWindows::runProgress(TransferProgress& display, std::function<void()> start,
                                          std::function<void()> cancel)
{
    progressCaptions.push_back(display.caption());
    progressValues.push_back(display.value());
    // Each change records its value at once, but afterProgress is queued on the event loop, so a
    // test's reaction such as pressing Cancel runs as a later event.
    display.changed = [this, &display] {
        const int percent = display.value();
        progressValues.push_back(percent);
        if (afterProgress)
            QTimer::singleShot(0, [this, percent] {
                // The queued call is skipped when the loop has already ended or the hook was
                // cleared meanwhile.
                if (loop_ && afterProgress)
                    afterProgress(percent);
            });
    };
    cancel_ = std::move(cancel);
    closed_ = false;
    QEventLoop loop;
    loop_ = &loop;
    QTimer::singleShot(0, &loop, std::move(start));
    QTimer hung;
    hung.setSingleShot(true);
    QObject::connect(&hung, &QTimer::timeout, &loop, [this] { pressCancel(); });
    hung.start(Hung);
    if (!closed_)
        loop.exec();
    // Cleared so that progressOpen turns false and a later pressCancel does nothing.
    loop_ = nullptr;
    cancel_ = nullptr;
    display.changed = nullptr;
}

void ScriptedTransferWindows::closeProgress()
{
    closed_ = true;
    if (loop_)
        loop_->quit();
}

void ScriptedTransferWindows::pressCancel()
{
    if (loop_ && cancel_)
        cancel_();
}

std::optional<std::u16string> ScriptedTransferWindows::askPassword()
{
    ++passwordPrompts;
    // An empty script answers like Cancel, and so does a queued nullopt.
    if (passwords.empty())
        return std::nullopt;
    std::optional<std::u16string> entry = passwords.front();
    passwords.pop_front();
    return entry;
}

void ScriptedTransferWindows::showRadioInfo(const RadioInfoData& info, const RadioIdentity& radio)
{
    ++radioInfoShown;
    shownInfo = info;
    shownRadio = radio;
}

} // namespace qm::test
