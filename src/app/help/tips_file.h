// The tips of the day: one to a line, between blank lines and comments that start with ';' or a blank.
#pragma once

#include <QBuffer>
#include <QString>

inline constexpr char kTipsFileName[] = "tips.txt";
// Start-up makes it absolute, since the current directory changes later.
inline QString g_TipsPath = kTipsFileName;

// Goes on where the last one left off, unless the file has changed since.
class TipsFile {
public:
    TipsFile();
    ~TipsFile();
    Q_DISABLE_COPY_MOVE(TipsFile)

    bool IsOpen() const { return contents_.isOpen(); }
    // The first tip follows the last. Empty when the file holds none.
    QString NextTip();

private:
    QString NextTipBeforeEnd();

    QBuffer contents_;
    QString timeStamp_;
};

bool AreTipsShownAtStartUp();
void SetTipsShownAtStartUp(bool shown);
