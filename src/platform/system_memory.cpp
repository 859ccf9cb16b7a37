#include "platform/system_memory.h"

#include <QFile>
#include <QRegularExpression>

SystemMemory ReadSystemMemory() {
    QFile file("/proc/meminfo");
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QString text = QString::fromLatin1(file.readAll());
    const auto figure = [&text](const QString& name) {
        return QRegularExpression(name + ": *(\\d+)").match(text).captured(1).toLongLong();
    };
    return {figure("MemTotal"), figure("MemAvailable"), figure("SwapTotal"), figure("SwapFree")};
}

bool ExceedsSystemMemory(std::int64_t bytes) {
    constexpr int kKilobyte = 1024;
    static const SystemMemory memory = ReadSystemMemory();
    return memory.total > 0 && bytes / kKilobyte > memory.total + memory.swapTotal;
}
