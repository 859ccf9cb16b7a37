// The figures that the kernel keeps on this process's memory, for the measurements.
#pragma once

#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QtGlobal>

// A megabyte is a million bytes.
inline constexpr double kMegabyte = 1e6;

inline void Require(bool done, const char* step) {
    if (!done) qFatal("Could not %s", step);
}

// "VmRSS" is the memory that the process has now, "VmHWM" the most that it has had.
inline double Megabytes(const QString& figure) {
    QFile status("/proc/self/status");
    Require(status.open(QIODevice::ReadOnly), "read the memory figures");
    const QString text = QString::fromLatin1(status.readAll());
    return QRegularExpression(figure + ":\\s*(\\d+)").match(text).captured(1).toDouble() * 1024 / kMegabyte;
}
