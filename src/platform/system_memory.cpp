#include "platform/system_memory.h"

#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <limits>
#include <new>
#include <utility>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace {

constexpr std::int64_t kKilobyte = 1024;
constexpr std::int64_t kUnlimited = std::numeric_limits<std::int64_t>::max();

MemoryGauge& Gauge() {
    static MemoryGauge gauge;
    return gauge;
}

QString ReadText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
}

// The number after "name" and a colon or blanks at the start of a line; nothing without such a line.
std::optional<std::int64_t> NamedFigure(const QString& text, const QString& name) {
    for (const QStringView line : QStringView(text).split(u'\n')) {
        if (!line.startsWith(name)) continue;
        QStringView rest = line.sliced(name.size());
        if (rest.startsWith(u':')) rest = rest.sliced(1);
        if (rest.isEmpty() || !rest.front().isSpace()) continue;
        bool isNumber = false;
        const std::int64_t figure = rest.trimmed().split(u' ').front().toLongLong(&isNumber);
        if (isNumber) return figure;
    }
    return std::nullopt;
}

// A file of one number; nothing for "max" or a missing file.
std::optional<std::int64_t> FileFigure(const QString& path) {
    bool isNumber = false;
    const std::int64_t figure = ReadText(path).trimmed().toLongLong(&isNumber);
    return isNumber ? std::optional(figure) : std::nullopt;
}

// The two versions of control groups name their files differently.
struct GroupFiles {
    const char* limit;
    const char* usage;
    // In memory.stat: the two lists of file pages, and the pages on them that the system keeps when the group reaches
    // its limit, or that it would only read back in (mapped pages, the program's own code among them).
    const char* activeFile;
    const char* inactiveFile;
    const char* mapped;
    const char* dirty;
    const char* writeback;
};
constexpr GroupFiles kFirstVersion{"memory.limit_in_bytes", "memory.usage_in_bytes", "total_active_file",
                                   "total_inactive_file",   "total_mapped_file",     "total_dirty",
                                   "total_writeback"};
constexpr GroupFiles kSecondVersion{"memory.max",  "memory.current", "active_file",   "inactive_file",
                                    "file_mapped", "file_dirty",     "file_writeback"};

// The part of a group's usage that the system takes back before it ends a process of the group: its file cache, active
// or not, less the pages that are mapped, dirty or being written. The lists may overlap, which keeps more, never less.
std::int64_t ReclaimableCache(const QString& statistics, const GroupFiles& files) {
    const auto figure = [&statistics](const char* name) { return NamedFigure(statistics, name).value_or(0); };
    const std::int64_t cache = figure(files.activeFile) + figure(files.inactiveFile);
    const std::int64_t kept = figure(files.mapped) + figure(files.dirty) + figure(files.writeback);
    return std::max<std::int64_t>(cache - kept, 0);
}

struct MemoryHierarchy {
    QString mountPoint;
    QString group;  // the folder of the process's group, in or at the mount point
    const GroupFiles* files = nullptr;
};

// The group of the memory controller, from lines "number:controllers:path". A hierarchy of the first version that has
// the controller wins over the unified one, which then cannot have it.
std::optional<std::pair<QString, const GroupFiles*>> ProcessGroup(const QString& root) {
    std::optional<std::pair<QString, const GroupFiles*>> group;
    for (const QString& line : ReadText(root + "proc/self/cgroup").split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(u':');
        if (fields.size() < 3) continue;
        const QString path = fields.mid(2).join(u':');
        if (fields[1].split(u',').contains("memory")) return std::pair(path, &kFirstVersion);
        if (fields[0] == "0" && fields[1].isEmpty()) group = std::pair(path, &kSecondVersion);
    }
    return group;
}

// Finds the mount of the group's hierarchy in lines "id parent device root mount-point options... - type source
// super-options".
std::optional<MemoryHierarchy> FindMemoryHierarchy(const QString& root) {
    const auto group = ProcessGroup(root);
    if (!group) return std::nullopt;
    const auto& [path, files] = *group;
    for (const QString& line : ReadText(root + "proc/self/mountinfo").split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList halves = line.split(" - ");
        if (halves.size() != 2) continue;
        const QStringList mount = halves[0].split(u' ');
        const QStringList super = halves[1].split(u' ');
        if (mount.size() < 5 || super.size() < 3) continue;
        const bool isHierarchy = files == &kFirstVersion
                                     ? super[0] == "cgroup" && super[2].split(u',').contains("memory")
                                     : super[0] == "cgroup2";
        if (!isHierarchy) continue;

        const QString mountPoint = QDir::cleanPath(root + mount[4]);
        // Where a namespace hides the path, the group at the mount point is the process's own.
        const QString& mountRoot = mount[3];
        const QString group =
            path.startsWith(mountRoot) ? QDir::cleanPath(mountPoint + u'/' + path.mid(mountRoot.size())) : mountPoint;
        return MemoryHierarchy{mountPoint, group, files};
    }
    return std::nullopt;
}

std::int64_t SystemRoom() {
    const SystemMemory memory = ReadSystemMemory();
    if (memory.available <= 0) return kUnlimited;
    return (memory.available + memory.swapFree) * kKilobyte;
}

std::int64_t AddressSpaceRoom() {
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return kUnlimited;
    const auto size = NamedFigure(ReadText("/proc/self/status"), "VmSize");
    if (!size) return kUnlimited;
    return static_cast<std::int64_t>(std::min(limit.rlim_cur, static_cast<rlim_t>(kUnlimited))) - *size * kKilobyte;
}

}  // namespace

SystemMemory ReadSystemMemory() {
    const QString text = ReadText("/proc/meminfo");
    const auto figure = [&text](const QString& name) { return NamedFigure(text, name).value_or(0); };
    return {figure("MemTotal"), figure("MemAvailable"), figure("SwapTotal"), figure("SwapFree")};
}

std::optional<std::int64_t> ControlGroupRoom(const QString& root) {
    const std::optional<MemoryHierarchy> hierarchy = FindMemoryHierarchy(root);
    if (!hierarchy) return std::nullopt;
    std::optional<std::int64_t> room;
    for (QString group = hierarchy->group; group.startsWith(hierarchy->mountPoint); group = QFileInfo(group).path()) {
        const auto limit = FileFigure(group + u'/' + hierarchy->files->limit);
        const auto usage = FileFigure(group + u'/' + hierarchy->files->usage);
        if (limit && usage) {
            const std::int64_t cache = ReclaimableCache(ReadText(group + "/memory.stat"), *hierarchy->files);
            room = std::min(room.value_or(kUnlimited), *limit - std::max<std::int64_t>(*usage - cache, 0));
        }
        if (group == hierarchy->mountPoint) break;
    }
    return room;
}

std::int64_t AvailableMemory() {
    if (Gauge()) return Gauge()();
    return std::min({SystemRoom(), ControlGroupRoom().value_or(kUnlimited), AddressSpaceRoom()});
}

void ReturnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

bool ExceedsAvailableMemory(std::int64_t bytes) {
    if (bytes <= AvailableMemory() - kMemoryReserve) return false;
    // What this process has freed may still be held by its allocator and counted as its own: give it back, then look.
    ReturnFreedMemory();
    return bytes > AvailableMemory() - kMemoryReserve;
}

void RequireAvailableMemory(std::int64_t bytes) {
    if (ExceedsAvailableMemory(bytes)) throw std::bad_alloc();
}

MemoryGauge InstallMemoryGauge(MemoryGauge gauge) {
    return std::exchange(Gauge(), std::move(gauge));
}
