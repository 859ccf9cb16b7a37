/*
 * Answers questions from queues that a test fills, after noting what was asked. An empty queue
 * gives the answer that declines.
 */
#include "support/scripted_prompts.h"

#include <chrono>
#include <thread>

#include <QDir>
#include <QFileInfo>

namespace {

template <class T>
std::optional<T> TakeNext(std::deque<T>& script) {
    if (script.empty()) return std::nullopt;
    T next = script.front();
    script.pop_front();
    return next;
}

}  // namespace

bool ScriptedPrompts::Ask(const Message& question, Answers) {
    questions << question.text;
    return TakeNext(answers).value_or(false);
}

SaveAnswer ScriptedPrompts::AskToSave(const Message& question) {
    questions << question.text;
    return TakeNext(saveAnswers).value_or(SaveAnswer::Cancel);
}

std::optional<QString> ScriptedPrompts::ChooseFile(const FileRequest& request) {
    fileRequests.push_back(request);
    std::optional<QString> path = TakeNext(files);
    // Later relative paths resolve in the chosen file's folder.
    if (path) QDir::setCurrent(QFileInfo(*path).absolutePath());
    return path;
}

bool ScriptedPrompts::Await(const Message& message, const std::function<bool()>& ended) {
    waits << message.text;
    // Runs before the first check, so it can itself bring about the end of the wait.
    if (onAwait) onAwait();
    while (!ended()) {
        // Comes after ended(), so a wait that is already over succeeds even with cancelWaits.
        if (cancelWaits) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}
