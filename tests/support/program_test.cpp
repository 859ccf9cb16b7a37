/*
 * Moves each test into a temporary current directory with the program's records reset, and moves
 * back afterwards. Also prints Qt values for failed expectations.
 */
#include "support/program_test.h"

#include <QDir>
#include <QFileInfo>

#include "platform/files.h"
#include "support/program_state.h"

ProgramTest::ProgramTest() : previousDirectory_(QDir::currentPath()) {
    QDir::setCurrent(folder_.path());
    ResetProgramState();
}

ProgramTest::~ProgramTest() {
    // Leaves the folder before folder_ is destroyed, which deletes it.
    QDir::setCurrent(previousDirectory_);
}

QString ProgramTest::WriteFile(const QString& name, QByteArrayView contents) const {
    QString path = TempPath(name);
    QDir().mkpath(QFileInfo(path).path());
    EXPECT_TRUE(ReplaceFile(path, contents));
    return path;
}

void PrintTo(const QString& text, std::ostream* out) {
    *out << testing::PrintToString(text.toStdString());
}

void PrintTo(const QPoint& point, std::ostream* out) {
    *out << point.x() << "," << point.y();
}

// Both ends are inside: 2 x 2 at the origin prints x 0..1, y 0..1.
void PrintTo(const QRect& rect, std::ostream* out) {
    *out << "x " << rect.left() << ".." << rect.right() << ", y " << rect.top() << ".." << rect.bottom();
}
