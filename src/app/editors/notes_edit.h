// The box for a brush's or a paint's notes. Library files keep them on one line, so Enter presses OK here too.
#pragma once

#include <QPlainTextEdit>

class NotesEdit : public QPlainTextEdit {
public:
    explicit NotesEdit(const QString& notes);

    // Until the user edits them, exactly those that it was given.
    QString Notes() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void DropExcess();

    QString oldNotes_;
};
