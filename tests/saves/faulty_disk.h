// A disk that fails on demand. This test program has its own write, fsync and rename, which take the place of the C
// library's for all of its code.
#pragma once

#include <string>

#include <QtGlobal>

enum class Fault {
    FailOnce,      // that one call fails, so a result that is ignored shows
    FailFromThen,  // as when the disk has gone
    Kill,          // the process ends instead of making the call
};

// Counts the calls from 0 while it lives, and lets `fault` strike at number `faultyCall`. Long writes are cut short,
// so that faults also strike in the middle of a file.
class FaultyDisk {
public:
    static constexpr char kWrite = 'w';
    static constexpr char kFlush = 'f';
    static constexpr char kRename = 'r';

    explicit FaultyDisk(Fault fault = Fault::FailOnce, std::size_t faultyCall = std::string::npos);
    ~FaultyDisk();
    Q_DISABLE_COPY_MOVE(FaultyDisk)

    // One letter for each call so far.
    const std::string& Calls() const { return calls_; }
    // Notes a call. False, with errno set, when it is to fail.
    bool Admit(char call);

private:
    Fault fault_;
    std::size_t faultyCall_;
    std::string calls_;
};
