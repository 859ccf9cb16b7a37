/*
 * Answers the program's prompts with Qt windows. An object installs itself when made and puts its
 * predecessor back when destroyed, so nested ones must end in reverse order. Questions and file
 * choices run modally and return the answer, while progress and the wait cursor are switched on
 * and off by pairs of calls. Await asks again and again whether something has ended, first quietly
 * and then behind a box.
 */
#include "app/window_prompts.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>

#include "app/dialogs/dialog.h"
#include "app/dialogs/normals_progress_dialog.h"
#include "app/views/main_view.h"

namespace {

// Most waits for another program are over before they need a word. How often a wait asks whether it is over.
constexpr int kQuietWaitMs = 1500;
constexpr int kPollIntervalMs = 50;

QMessageBox::Icon IconFor(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::Error: return QMessageBox::Critical;
    case MessageIcon::Warning: break;
    }
    // Reached for Warning, and for a value outside the enumeration.
    return QMessageBox::Warning;
}

void SetUp(QMessageBox& box, const Message& message) {
    box.setIcon(IconFor(message.icon));
    box.setWindowTitle(message.caption.isEmpty() ? QApplication::applicationName() : message.caption);
    // Messages quote names from files, and "<No Undo>" is no markup either.
    box.setTextFormat(Qt::PlainText);
    box.setText(message.text);
}

int RunMessageBox(const Message& message, QMessageBox::StandardButtons buttons, QMessageBox::StandardButton preferred) {
    QMessageBox box(DialogParent());
    SetUp(box, message);
    box.setStandardButtons(buttons);
    box.setDefaultButton(preferred);
    return RunModal(box);
}

// Turns "Label (*.a) |*.a||" into Qt's "Label (*.a) (*.a *.A)", of which only the label is shown. The dialogs of some
// desktops match case, and files from older systems are named in capitals.
QStringList NameFilters(const QString& filter) {
    // Dropping empty fields removes what the closing bars leave, but an empty label or pattern in
    // the middle would shift all later pairs.
    const QStringList fields = filter.split(u'|', Qt::SkipEmptyParts);
    QStringList filters;
    for (qsizetype i = 0; i + 1 < fields.size(); i += 2) {
        // Qt takes "*.*" literally and would miss names without a dot. "*.a;*.b" ends as "(*.a *.b
        // *.A *.B)".
        const QString patterns = QString(fields[i + 1]).replace("*.*", "*").replace(u';', u' ');
        filters << fields[i].trimmed() + " (" + patterns.toLower() + u' ' + patterns.toUpper() + ")";
    }
    return filters;
}

}  // namespace

WindowPrompts::WindowPrompts() : previous_(InstallPrompts(this)) {}

WindowPrompts::~WindowPrompts() {
    InstallPrompts(previous_);
}

void WindowPrompts::Tell(const Message& message) {
    RunMessageBox(message, QMessageBox::Ok, QMessageBox::Ok);
}

bool WindowPrompts::Ask(const Message& question, Answers answers) {
    if (answers == Answers::OkCancel) {
        // Any result but Ok, as when the box is closed, counts as a refusal.
        return RunMessageBox(question, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok) == QMessageBox::Ok;
    }
    const auto preferred = answers == Answers::YesNoDefaultNo ? QMessageBox::No : QMessageBox::Yes;
    return RunMessageBox(question, QMessageBox::Yes | QMessageBox::No, preferred) == QMessageBox::Yes;
}

SaveAnswer WindowPrompts::AskToSave(const Message& question) {
    switch (
        RunMessageBox(question, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save)) {
    case QMessageBox::Save: return SaveAnswer::Save;
    case QMessageBox::Discard: return SaveAnswer::Discard;
    // Closing the box without a choice also lands here, so nothing is discarded by it.
    default: return SaveAnswer::Cancel;
    }
}

std::optional<QString> WindowPrompts::ChooseFile(const FileRequest& request) {
    const bool saving = request.purpose == FileRequest::Purpose::Save;
    QFileDialog dialog(DialogParent(), request.title);
    dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilters(NameFilters(request.filter));
    dialog.setDefaultSuffix(request.defaultExtension);

    // A relative path starts from the current directory, which an earlier choice may have set
    // below.
    const QFileInfo initial(QDir::current().absoluteFilePath(request.initialPath));
    dialog.setDirectory(initial.isDir() ? initial.absoluteFilePath() : initial.absolutePath());
    // A directory is only opened; any other path also has its file name filled in, whether or not
    // the file exists.
    if (!initial.isDir()) dialog.selectFile(initial.fileName());

    if (RunModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    const QFileInfo chosen(dialog.selectedFiles().constFirst());
    // Holds for the whole process: the next relative path is resolved from here.
    QDir::setCurrent(chosen.absolutePath());
    return chosen.absoluteFilePath();
}

void WindowPrompts::ShowStatus(const QString& text) {
    // Without an active view the text is dropped.
    if (CVelmarisView* view = GetActiveVelmarisView()) view->SetStatusText(text);
}

void WindowPrompts::BeginProgress(const QString& caption) {
    // Beginning again replaces a progress window that is still there.
    progress_ = std::make_unique<CNormalsProgressDialog>(caption);
}

void WindowPrompts::ShowProgress(int percent) {
    if (progress_) progress_->SetPercent(percent);
}

void WindowPrompts::EndProgress() {
    progress_.reset();
}

void WindowPrompts::BeginWait() {
    // Qt stacks override cursors, so each BeginWait needs its own EndWait.
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void WindowPrompts::EndWait() {
    QApplication::restoreOverrideCursor();
}

// The windows are drawn, but take no input but the box's: the work that waits is in the middle of its course.
bool WindowPrompts::Await(const Message& message, const std::function<bool()>& ended) {
    bool over = false;
    // Outlives the quiet loop and goes on ticking for the box. The first connection ends with
    // `loop`, so its references to `loop` and `waited` are not used afterwards.
    QTimer poll;
    poll.setInterval(kPollIntervalMs);
    {
        QEventLoop loop;
        QElapsedTimer waited;
        waited.start();
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            over = ended();
            // Asked every 50 ms: a wait that ends after 120 ms is noticed at about 150, without a
            // box. One still running at 1500 ms leaves the loop with `over` false.
            if (over || waited.elapsed() >= kQuietWaitMs) loop.quit();
        });
        poll.start();
        // User input is held back here, so no command can start in the middle of the waiting work.
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (over) return true;

    QMessageBox box(DialogParent());
    SetUp(box, message);
    box.setStandardButtons(QMessageBox::Cancel);
    QObject::connect(&poll, &QTimer::timeout, &box, [&] {
        // `ended` runs inside the box's own event loop. Once it returns true, the box closes
        // without the user.
        over = ended();
        if (over) box.done(QMessageBox::Ok);
    });
    RunModal(box);
    // The box's result is not needed: after Cancel `over` is still false, and after an end it is
    // true.
    return over;
}
