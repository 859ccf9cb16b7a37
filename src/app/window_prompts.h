// The prompts of the running program: message boxes, file dialogs, the status bar and the progress window.
#pragma once

#include <memory>

#include "platform/prompts.h"

class CNormalsProgressDialog;

// Installed while it lives.
class WindowPrompts : public Prompts {
public:
    WindowPrompts();
    ~WindowPrompts() override;
    Q_DISABLE_COPY_MOVE(WindowPrompts)

    void Tell(const Message& message) override;
    bool Ask(const Message& question, Answers answers) override;
    SaveAnswer AskToSave(const Message& question) override;
    std::optional<QString> ChooseFile(const FileRequest& request) override;
    void ShowStatus(const QString& text) override;
    void BeginProgress(const QString& caption) override;
    void ShowProgress(int percent) override;
    void EndProgress() override;
    void BeginWait() override;
    void EndWait() override;
    bool Await(const Message& message, const std::function<bool()>& ended) override;

private:
    Prompts* previous_;
    std::unique_ptr<CNormalsProgressDialog> progress_;
};
