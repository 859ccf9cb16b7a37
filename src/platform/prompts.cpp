/*
 * Passes each message, question, dialog, progress and wait call to the prompts object installed at
 * that moment, or to a fallback that needs no user. The object is looked up afresh for each call,
 * so the begin and end of a wait or progress reach the same one only if no other is installed
 * between them. HeldMessages builds on this: it puts a holder in front of the current prompts and
 * takes it away again as it ends.
 */
#include "platform/prompts.h"

#include <chrono>
#include <cstdio>
#include <thread>
#include <utility>
#include <vector>

#include <QDir>

#include "platform/user_folders.h"

namespace {

constexpr std::chrono::milliseconds kPollInterval{20};

class UnattendedPrompts final : public Prompts {
public:
    void Tell(const Message& message) override { std::fprintf(stderr, "%s\n", qUtf8Printable(message.text)); }
    bool Ask(const Message&, Answers) override { return false; }
    SaveAnswer AskToSave(const Message&) override { return SaveAnswer::Cancel; }
    std::optional<QString> ChooseFile(const FileRequest&) override { return std::nullopt; }
    void ShowStatus(const QString&) override {}
    void BeginProgress(const QString&) override {}
    void ShowProgress(int) override {}
    void EndProgress() override {}
    void BeginWait() override {}
    void EndWait() override {}
    // Nobody can cancel.
    bool Await(const Message&, const std::function<bool()>& ended) override {
        while (!ended()) std::this_thread::sleep_for(kPollInterval);
        return true;
    }
};

// Not owned: whoever installs an object keeps it alive until another takes its place.
Prompts* g_InstalledPrompts = nullptr;

Prompts& CurrentPrompts() {
    static UnattendedPrompts unattended;
    return g_InstalledPrompts ? *g_InstalledPrompts : unattended;
}

}  // namespace

// Null is accepted and brings back the fallback, so handing the returned pointer back in restores
// the earlier state even when nothing had been installed.
Prompts* InstallPrompts(Prompts* prompts) {
    return std::exchange(g_InstalledPrompts, prompts);
}

void TellUser(const QString& text, const QString& caption, MessageIcon icon) {
    CurrentPrompts().Tell({text, caption, icon});
}

bool AskUser(const QString& text, Answers answers, const QString& caption, MessageIcon icon) {
    return CurrentPrompts().Ask({text, caption, icon}, answers);
}

SaveAnswer AskUserToSave(const QString& text) {
    return CurrentPrompts().AskToSave({text, {}, MessageIcon::Warning});
}

std::optional<QString> ChooseFile(const FileRequest& request) {
    if (request.startIn == FileRequest::Place::CurrentDirectory) return CurrentPrompts().ChooseFile(request);
    FileRequest fromUserFiles = request;
    fromUserFiles.initialPath = QDir(UserFilesFolder()).filePath(request.initialPath);
    std::optional<QString> path = CurrentPrompts().ChooseFile(fromUserFiles);
    // A cancelled dialog leaves the remembered folder as it was.
    if (path) NoteUserFileChosen(*path);
    return path;
}

void ShowStatus(const QString& text) {
    CurrentPrompts().ShowStatus(text);
}

bool AwaitOtherProgram(const QString& text, const std::function<bool()>& ended) {
    // Destroyed only after Await has returned, so the wait cursor covers the whole wait, and it
    // also ends if `ended` throws.
    const WaitCursor cursor;
    return CurrentPrompts().Await({text, "Waiting for Another Program", MessageIcon::Information}, ended);
}

void ReportOutOfMemory() {
    TellUser(kOutOfMemoryText);
}

// Passes all but messages on to the prompts that were installed before it.
class HeldMessages::Holder final : public Prompts {
public:
    explicit Holder(Prompts& next) : next_(next) {}

    void Tell(const Message& message) override { held_.push_back(message); }
    bool Ask(const Message& question, Answers answers) override { return next_.Ask(question, answers); }
    SaveAnswer AskToSave(const Message& question) override { return next_.AskToSave(question); }
    std::optional<QString> ChooseFile(const FileRequest& request) override { return next_.ChooseFile(request); }
    void ShowStatus(const QString& text) override { next_.ShowStatus(text); }
    void BeginProgress(const QString& caption) override { next_.BeginProgress(caption); }
    void ShowProgress(int percent) override { next_.ShowProgress(percent); }
    void EndProgress() override { next_.EndProgress(); }
    void BeginWait() override { next_.BeginWait(); }
    void EndWait() override { next_.EndWait(); }
    bool Await(const Message& message, const std::function<bool()>& ended) override {
        return next_.Await(message, ended);
    }

    void TellHeld() {
        // Empties the list before telling anything, so a message that reached this holder
        // meanwhile could not change the vector being walked. Messages go out in the order they
        // came.
        for (const Message& message : std::exchange(held_, {})) next_.Tell(message);
    }

private:
    Prompts& next_;
    std::vector<Message> held_;
};

// The holder must be built before it is installed: afterwards CurrentPrompts() would return the
// holder itself, and it would pass calls on to itself without end. The pointer kept for restoring
// may be null while the holder refers to the fallback.
HeldMessages::HeldMessages()
    : holder_(std::make_unique<Holder>(CurrentPrompts())), previous_(InstallPrompts(holder_.get())) {}

HeldMessages::~HeldMessages() {
    // Restored first, so that whatever the telling sets off is shown and not held by an object
    // about to go. Nested holders must therefore end in reverse order.
    InstallPrompts(previous_);
    holder_->TellHeld();
}

WaitCursor::WaitCursor() {
    CurrentPrompts().BeginWait();
}

WaitCursor::~WaitCursor() {
    CurrentPrompts().EndWait();
}

Progress::Progress(const QString& caption) {
    CurrentPrompts().BeginProgress(caption);
}

Progress::~Progress() {
    CurrentPrompts().EndProgress();
}

void Progress::Show(int percent) {
    // Starts at 0, so a first SetPercent(0) shows nothing.
    shownPercent_ = percent;
    CurrentPrompts().ShowProgress(percent);
}
