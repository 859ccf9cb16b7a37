/*
 * A plain text box for notes that limits their length and accepts no Return key. Each change of
 * the text runs DropExcess, and Notes returns the result.
 */
#include "app/editors/notes_edit.h"

#include <algorithm>

namespace {

constexpr int kMaxLength = 255;
constexpr int kColumns = 30;
constexpr int kLines = 4;

}  // namespace

NotesEdit::NotesEdit(const QString& notes) : QPlainTextEdit(notes), oldNotes_(notes) {
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, &NotesEdit::DropExcess);
}

QString NotesEdit::Notes() const {
    // The text box may convert line ends, so untouched notes are returned exactly as they were
    // given.
    return document()->isModified() ? toPlainText() : oldNotes_;
}

QSize NotesEdit::sizeHint() const {
    return {fontMetrics().averageCharWidth() * kColumns, fontMetrics().lineSpacing() * kLines};
}

void NotesEdit::keyPressEvent(QKeyEvent* event) {
    // An ignored key goes on to the parent widget.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return event->ignore();
    QPlainTextEdit::keyPressEvent(event);
}

// Takes it from what has just been typed or pasted, which lies before the caret.
void NotesEdit::DropExcess() {
    // Notes that were already longer than 255 set their own limit and are not cut.
    const qsizetype excess = toPlainText().size() - std::max<qsizetype>(kMaxLength, oldNotes_.size());
    if (excess <= 0) return;
    QTextCursor caret = textCursor();
    // Pasting 10 characters into 250 gives an excess of 5, so the last 5 before the caret go.
    caret.setPosition(std::max(0, caret.position() - static_cast<int>(excess)), QTextCursor::KeepAnchor);
    // This changes the text and so calls DropExcess again.
    caret.removeSelectedText();
}
