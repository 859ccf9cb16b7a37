#include "platform/system_memory.h"

#include <sys/resource.h>

#include "support/program_test.h"

namespace {

using SystemMemoryTest = ProgramTest;

constexpr std::int64_t kGigabyte = std::int64_t{1} << 30;

TEST_F(SystemMemoryTest, AControlGroupLeavesTheLeastRoomOfItAndTheGroupsAboveIt) {
    struct Case {
        const char* cgroup;
        const char* mount;
        const char* limit;
        const char* usage;
        const char* cache;
    };
    const Case cases[] = {
        {"4:memory:/jobs/mine\n0::/\n", "30 25 0:26 / /sys/fs/cgroup/memory rw - cgroup cgroup rw,memory\n",
         "memory.limit_in_bytes", "memory.usage_in_bytes", "total_inactive_file"},
        {"0::/jobs/mine\n", "30 25 0:26 / /sys/fs/cgroup rw - cgroup2 cgroup2 rw\n", "memory.max", "memory.current",
         "inactive_file"},
    };
    for (const Case& test : cases) {
        const QString root = QString(test.limit) + u'/';
        const QString mount = QString(test.mount).section(u' ', 4, 4);
        const auto group = [&](const QString& path, const char* limit, const char* usage, const char* cache) {
            WriteFile(root + mount + path + u'/' + test.limit, limit);
            WriteFile(root + mount + path + u'/' + test.usage, usage);
            WriteFile(root + mount + path + "/memory.stat", QByteArray("active_file 1\n") + test.cache + ' ' + cache);
        };
        WriteFile(root + "proc/self/cgroup", test.cgroup);
        WriteFile(root + "proc/self/mountinfo", QByteArray("22 1 8:1 / / rw - ext4 /dev/sda1 rw\n") + test.mount);
        group("/jobs/mine", "9000", "5000", "1000");  // 5000 left, with the cache that can be taken back
        group("/jobs", "8000", "4000", "0");
        EXPECT_EQ(ControlGroupRoom(TempPath(root)), 4000) << test.limit;

        group("/jobs", QString(test.limit).endsWith("max") ? "max\n" : "9223372036854771712\n", "4000", "0");
        EXPECT_EQ(ControlGroupRoom(TempPath(root)), 5000) << test.limit;
    }
    EXPECT_EQ(ControlGroupRoom(TempPath("nowhere") + u'/'), std::nullopt);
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
