// How the code below the windows tells the user something or asks a question. The application installs message boxes
// and dialogs behind this interface; tests install a script.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QString>

enum class MessageIcon { Warning, Information, Question, Error };

struct Message {
    QString text;
    QString caption;  // empty: the application's name
    MessageIcon icon = MessageIcon::Warning;
};

enum class Answers { YesNo, YesNoDefaultNo, OkCancel };

// To the question whether unsaved work is to be saved before it would be thrown away.
enum class SaveAnswer { Save, Discard, Cancel };

struct FileRequest {
    enum class Purpose { Open, Save };
    // What a relative `initialPath` starts from.
    enum class Place {
        CurrentDirectory,
        UserFiles,  // see UserFilesFolder
    };

    Purpose purpose = Purpose::Open;
    QString title;             // empty: "Open" or "Save As"
    QString filter;            // "Label|*.a;*.b|Label|*.c||"
    QString defaultExtension;  // without the dot; added to a name that has none
    QString initialPath;       // a name, a folder or both
    Place startIn = Place::CurrentDirectory;
};

class Prompts {
public:
    virtual ~Prompts() = default;

    virtual void Tell(const Message& message) = 0;
    // True for Yes or OK.
    virtual bool Ask(const Message& question, Answers answers) = 0;
    virtual SaveAnswer AskToSave(const Message& question) = 0;
    // The absolute path chosen, whose folder becomes the current directory; nothing when cancelled.
    virtual std::optional<QString> ChooseFile(const FileRequest& request) = 0;
    virtual void ShowStatus(const QString& text) = 0;

    virtual void BeginProgress(const QString& caption) = 0;
    virtual void ShowProgress(int percent) = 0;
    virtual void EndProgress() = 0;

    // Calls nest.
    virtual void BeginWait() = 0;
    virtual void EndWait() = 0;
    // Waits for another program: asks `ended` again and again until it is true, while the windows go on being drawn
    // and nothing else is done. Once the wait has lasted a moment, shows `message` with Cancel. False when the user
    // cancelled.
    virtual bool Await(const Message& message, const std::function<bool()>& ended) = 0;
};

// Returns the prompts that were installed before. With none, messages go to standard error, every answer is No or
// Cancel, and every file dialog is cancelled.
Prompts* InstallPrompts(Prompts* prompts);

void TellUser(const QString& text, const QString& caption = {}, MessageIcon icon = MessageIcon::Warning);
bool AskUser(const QString& text, Answers answers = Answers::YesNo, const QString& caption = {},
             MessageIcon icon = MessageIcon::Question);
SaveAnswer AskUserToSave(const QString& text);
// With Place::UserFiles, a relative initial path is taken from UserFilesFolder, and the folder of the file chosen
// becomes the last one chosen there.
std::optional<QString> ChooseFile(const FileRequest& request);
void ShowStatus(const QString& text);
// Waits until `ended` is true, with the wait cursor, and says `text` once it has lasted a moment. False when the user
// cancelled.
[[nodiscard]] bool AwaitOtherProgram(const QString& text, const std::function<bool()>& ended);

// What every operation says when it cannot get memory for an image.
inline constexpr char kOutOfMemoryText[] =
    "Not enough memory to complete this action.  Try increasing virtual memory settings.";
void ReportOutOfMemory();

// Shows the wait cursor while it lives.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    Q_DISABLE_COPY_MOVE(WaitCursor)
};

// Holds back the messages that are told while it lives, and tells them as it ends: such as those of files read under a
// lock that another window may be waiting for.
class HeldMessages {
public:
    HeldMessages();
    ~HeldMessages();
    Q_DISABLE_COPY_MOVE(HeldMessages)

private:
    class Holder;
    std::unique_ptr<Holder> holder_;
    Prompts* previous_;
};

// Shows a progress window while it lives.
class Progress {
public:
    explicit Progress(const QString& caption);
    ~Progress();
    Q_DISABLE_COPY_MOVE(Progress)

    // Cheap enough to call for every step: only a change reaches the window.
    void SetPercent(int percent) {
        if (percent != shownPercent_) Show(percent);
    }

private:
    void Show(int percent);

    int shownPercent_ = 0;
};
