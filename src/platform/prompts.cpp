#include "platform/prompts.h"

#include <cstdio>
#include <utility>

#include <QDir>

#include "platform/user_folders.h"

namespace {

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
};

Prompts* g_InstalledPrompts = nullptr;

Prompts& CurrentPrompts() {
    static UnattendedPrompts unattended;
    return g_InstalledPrompts ? *g_InstalledPrompts : unattended;
}

}  // namespace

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
    if (path) NoteUserFileChosen(*path);
    return path;
}

void ShowStatus(const QString& text) {
    CurrentPrompts().ShowStatus(text);
}

void ReportOutOfMemory() {
    TellUser("Not enough memory to complete this action.  Try increasing virtual memory settings.");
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
    shownPercent_ = percent;
    CurrentPrompts().ShowProgress(percent);
}
