// Paints for tests.
#pragma once

#include <QSize>
#include <QString>

// Appends a bitmap paint to g_PaintState, with a colour image that it writes to the current directory. Returns the
// paint's index.
int AddBitmapPaint(const QString& name, QSize size);
