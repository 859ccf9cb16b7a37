/*
 * Measures the memory that the process holds and runs work where memory is short: in a forked
 * child under an address space limit, or in a new process given only the current test. Heap
 * figures come from the sanitiser when it is built in, otherwise from the C library.
 */
#include "support/memory_left.h"

#include <gtest/gtest.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QString>

// The address sanitiser keeps a heap of its own, and counts it.
#if defined(__SANITIZE_ADDRESS__)
#define VELMARIS_OWN_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELMARIS_OWN_HEAP 1
#endif
#endif

#ifdef VELMARIS_OWN_HEAP
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

bool HeapIsSanitised() {
#ifdef VELMARIS_OWN_HEAP
    return true;
#else
    return false;
#endif
}

std::int64_t HeapBytesInUse() {
#ifdef VELMARIS_OWN_HEAP
    return static_cast<std::int64_t>(__sanitizer_get_current_allocated_bytes());
#else
    // The small blocks of the heap in use, and the large ones that have pages of their own.
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<std::int64_t>(heap.uordblks + heap.hblkhd);
#endif
}

std::int64_t AddressSpaceInUse() {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly)) return 0;
    // The line reads like "VmSize: 1234 kB"; the shift turns kibibytes into bytes, here 1263616.
    return QString(status.readAll()).section("VmSize:", 1).section("kB", 0, 0).toLongLong() << 10;
}

bool SucceedsWithRoomFor(std::int64_t bytes, const std::function<bool()>& work) {
    if (const pid_t child = fork(); child == 0) {
        rlimit limit{};
        getrlimit(RLIMIT_AS, &limit);
        // The soft limit falls in the child alone, so the parent's stays as it was.
        limit.rlim_cur = AddressSpaceInUse() + bytes;
        // Leaves with _exit, so that the child doesn't run the exit handlers or flush the buffers
        // that it copied from the parent.
        _exit(setrlimit(RLIMIT_AS, &limit) == 0 && work() ? 0 : 1);
    } else {
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
}

std::optional<bool> RunAloneInANewProcess() {
    static constexpr char kAlone[] = "VELMARIS_TEST_ALONE";
    // Set just for the new process, so that it goes on with the test instead of starting another.
    if (qEnvironmentVariableIsSet(kAlone)) return std::nullopt;
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(kAlone, "1");
    process.setProcessEnvironment(environment);
    process.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("--gtest_filter=%1.%2").arg(test.test_suite_name(), test.name())});
    return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}
