// Stands in for the user while it lives: notes what is said and answers from a script.
#pragma once

#include <deque>
#include <functional>
#include <vector>

#include <QStringList>

#include "platform/prompts.h"

class ScriptedPrompts final : public Prompts {
public:
    ScriptedPrompts() : previous_(InstallPrompts(this)) {}
    ~ScriptedPrompts() override { InstallPrompts(previous_); }
    Q_DISABLE_COPY_MOVE(ScriptedPrompts)

    // The script. When it has run out, questions get No or Cancel and file dialogs are cancelled.
    std::deque<bool> answers;
    std::deque<SaveAnswer> saveAnswers;
    std::deque<QString> files;

    // What happened.
    QStringList messages;
    QStringList questions;
    QStringList statusTexts;
    std::vector<FileRequest> fileRequests;
    std::vector<int> progress;

    // Called as each message is told.
    std::function<void()> onTell;

    // A wait for another program notes what it says, calls onAwait, and is then cancelled at once with cancelWaits,
    // or otherwise lasts until it is over.
    QStringList waits;
    std::function<void()> onAwait;
    bool cancelWaits = false;

    void Tell(const Message& message) override {
        messages << message.text;
        if (onTell) onTell();
    }
    bool Ask(const Message& question, Answers) override;
    SaveAnswer AskToSave(const Message& question) override;
    std::optional<QString> ChooseFile(const FileRequest& request) override;
    void ShowStatus(const QString& text) override { statusTexts << text; }
    void BeginProgress(const QString&) override {}
    void ShowProgress(int percent) override { progress.push_back(percent); }
    void EndProgress() override {}
    void BeginWait() override {}
    void EndWait() override {}
    bool Await(const Message& message, const std::function<bool()>& ended) override;

private:
    Prompts* previous_;
};
