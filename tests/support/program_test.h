// The fixture of most tests: the program's records as at start-up, a scripted user, and an empty current directory.
#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include <QRect>
#include <QString>
#include <QTemporaryDir>

#include "support/scripted_prompts.h"

class ProgramTest : public testing::Test {
protected:
    ProgramTest();
    ~ProgramTest() override;

    QString TempPath(const QString& name) const { return folder_.filePath(name); }
    // Creates the file, and its folders, in the temporary folder. Returns its path.
    QString WriteFile(const QString& name, QByteArrayView contents) const;

    ScriptedPrompts user;

private:
    QTemporaryDir folder_;
    QString previousDirectory_;
};

// Lets failed expectations show Qt's values.
void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QPoint& point, std::ostream* out);
void PrintTo(const QRect& rect, std::ostream* out);
