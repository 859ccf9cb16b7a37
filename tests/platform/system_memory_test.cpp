#include "platform/system_memory.h"

#include <sys/resource.h>

#include <memory>

#include "support/memory_left.h"
#include "support/program_test.h"

namespace {

constexpr std::int64_t kGigabyte = std::int64_t{1} << 30;

// A process's memory group under each version of control groups, as the files of a root folder of its own.
struct GroupVersion {
    const char* cgroup;
    const char* mount;
    const char* limit;
    const char* usage;
    // Besides the figures of the group's whole hierarchy, the first version gives those of the group alone, which must
    // not be taken for them.
    const char* ownFigures;
    QStringList names;  // in memory.stat: active and inactive file pages, mapped, dirty, being written

    QString Root() const { return QString(limit) + u'/'; }
};

const GroupVersion kGroupVersions[] = {
    {"4:memory:/jobs/mine\n0::/\n",
     "30 25 0:26 / /sys/fs/cgroup/memory rw - cgroup cgroup rw,memory\n",
     "memory.limit_in_bytes",
     "memory.usage_in_bytes",
     "active_file 7777\ninactive_file 7777\nmapped_file 0\ndirty 0\ntotal_active_anon 6000\n",
     {"total_active_file", "total_inactive_file", "total_mapped_file", "total_dirty", "total_writeback"}},
    {"0::/jobs/mine\n",
     "30 25 0:26 / /sys/fs/cgroup rw - cgroup2 cgroup2 rw\n",
     "memory.max",
     "memory.current",
     "anon 6000\nfile 1500\nactive_anon 6000\nshmem 0\n",
     {"active_file", "inactive_file", "file_mapped", "file_dirty", "file_writeback"}},
};

class SystemMemoryTest : public ProgramTest {
protected:
    // Writes the process's place in the version's hierarchy, and returns the folder of that hierarchy.
    QString WriteProcess(const GroupVersion& version) const {
        WriteFile(version.Root() + "proc/self/cgroup", version.cgroup);
        WriteFile(version.Root() + "proc/self/mountinfo",
                  QByteArray("22 1 8:1 / / rw - ext4 /dev/sda1 rw\n") + version.mount);
        return version.Root() + QString(version.mount).section(u' ', 4, 4);
    }

    void WriteGroup(const GroupVersion& version, const QString& group, const QString& limit, const QString& usage,
                    const QString& statistics) const {
        WriteFile(group + u'/' + version.limit, limit.toLatin1());
        WriteFile(group + u'/' + version.usage, usage.toLatin1());
        WriteFile(group + "/memory.stat", (version.ownFigures + statistics).toLatin1());
    }
};

TEST_F(SystemMemoryTest, AControlGroupLeavesTheLeastRoomOfItAndTheGroupsAboveIt) {
    for (const GroupVersion& version : kGroupVersions) {
        const QString hierarchy = WriteProcess(version);
        const auto group = [&](const QString& path, const QString& limit, const QString& usage, int inactive) {
            WriteGroup(version, hierarchy + path, limit, usage, QString("%1 %2\n").arg(version.names[1]).arg(inactive));
        };
        group("/jobs/mine", "9000", "5000", 1000);  // 5000 left, with the cache that can be taken back
        group("/jobs", "8000", "4000", 0);
        EXPECT_EQ(ControlGroupRoom(TempPath(version.Root())), 4000) << version.limit;

        group("/jobs", QString(version.limit).endsWith("max") ? "max\n" : "9223372036854771712\n", "4000", 0);
        EXPECT_EQ(ControlGroupRoom(TempPath(version.Root())), 5000) << version.limit;
    }
    EXPECT_EQ(ControlGroupRoom(TempPath("nowhere") + u'/'), std::nullopt);
}

// Room = limit - usage + (active + inactive file pages - mapped - dirty - writeback), that sum taken as no less than 0.
TEST_F(SystemMemoryTest, AGroupsFileCacheIsRoomButForThePagesThatTheSystemKeeps) {
    struct Case {
        std::int64_t active, inactive, mapped, dirty, writeback;
        std::int64_t room;  // under a limit of 9000 with 7500 in use
    };
    const Case cases[] = {
        {0, 1000, 0, 0, 0, 2500},        // the inactive cache alone
        {500, 0, 0, 0, 0, 2000},         // cache read twice, on the active list
        {500, 1000, 0, 0, 0, 3000},      // both lists
        {500, 1000, 300, 0, 0, 2700},    // mapped pages would be read back at once
        {500, 1000, 0, 200, 100, 2700},  // dirty pages and those being written are kept
        {500, 1000, 300, 200, 100, 2400},
        {500, 1000, 1200, 600, 0, 1500},  // more kept than cached: the cache gives nothing
    };
    for (const GroupVersion& version : kGroupVersions) {
        const QString group = WriteProcess(version) + "/jobs/mine";
        for (const Case& test : cases) {
            const std::int64_t figures[] = {test.active, test.inactive, test.mapped, test.dirty, test.writeback};
            QString statistics;
            for (int i = 0; i < 5; ++i) statistics += QString("%1 %2\n").arg(version.names[i]).arg(figures[i]);
            WriteGroup(version, group, "9000\n", "7500\n", statistics);
            EXPECT_EQ(ControlGroupRoom(TempPath(version.Root())), test.room)
                << version.limit << ' ' << test.active << ' ' << test.inactive << ' ' << test.mapped << ' '
                << test.dirty << ' ' << test.writeback;
        }
    }
}

// Blocks of the heap that are freed between blocks still in use stay with the process until they are given back.
TEST_F(SystemMemoryTest, FreedMemoryIsGivenBackBeforeARefusal) {
    if (HeapIsSanitised()) GTEST_SKIP() << "the address sanitiser keeps freed memory for itself";
    const auto resident = [] {
        QFile status("/proc/self/status");
        if (!status.open(QIODevice::ReadOnly)) return std::int64_t{0};
        return std::int64_t{QString(status.readAll()).section("VmRSS:", 1).section("kB", 0, 0).trimmed().toLongLong()}
               << 10;
    };
    constexpr int kBlocks = 2048;
    constexpr std::size_t kBlockBytes = std::size_t{64} << 10;  // below the allocator's least threshold for a mapping
    constexpr std::int64_t kFreedBytes = kBlocks / 2 * std::int64_t{kBlockBytes};
    std::vector<std::unique_ptr<char[]>> blocks(kBlocks);
    for (auto& block : blocks) {
        block = std::make_unique<char[]>(kBlockBytes);
        std::fill_n(block.get(), kBlockBytes, char{1});
    }
    for (int i = 1; i < kBlocks; i += 2) blocks[i].reset();
    const std::int64_t held = resident();

    const MemoryLeft none(0);
    EXPECT_FALSE(ExceedsAvailableMemory(-kMemoryReserve));
    EXPECT_GT(resident(), held - kFreedBytes / 2) << "given back by an answer that fits";
    EXPECT_TRUE(ExceedsAvailableMemory(1));
    EXPECT_LT(resident(), held - kFreedBytes / 2);
}

TEST_F(SystemMemoryTest, TheAddressSpaceThatIsLeftIsNoMoreThanAvailable) {
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_AS, &old), 0);
    const std::int64_t before = AvailableMemory();
    QFile status("/proc/self/status");
    ASSERT_TRUE(status.open(QIODevice::ReadOnly));
    const std::int64_t size = QString(status.readAll()).section("VmSize:", 1).section("kB", 0, 0).toLongLong() << 10;
    const rlimit limit{static_cast<rlim_t>(size + kGigabyte), old.rlim_max};
    if (old.rlim_cur != RLIM_INFINITY && old.rlim_cur < limit.rlim_cur) GTEST_SKIP() << "a lower limit is set";
    ASSERT_EQ(setrlimit(RLIMIT_AS, &limit), 0);
    const std::int64_t available = AvailableMemory();
    setrlimit(RLIMIT_AS, &old);

    EXPECT_LE(available, kGigabyte);
    EXPECT_GT(available, kGigabyte / 2);
    EXPECT_LE(available, before);
}

}  // namespace
