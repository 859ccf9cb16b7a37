// A disk that fails on demand, and one whose readers can be watched. This test program has its own write, fsync,
// rename, open64 and flock, which take the place of the C library's for all of its code.
#pragma once

#include <functional>
#include <string>

#include <QtGlobal>

enum class Fault {
    FailOnce,      // that one call fails, so a result that is ignored shows
    FailFromThen,  // as when the disk has gone
    Kill,          // the process ends instead of making the call
    Hold,          // that call and each after it wait for the hold to return
};

// Counts the calls from 0 while it lives, and lets `fault` strike at number `faultyCall`. Long writes are cut short,
// so that faults also strike in the middle of a file.
class FaultyDisk {
public:
    static constexpr char kWrite = 'w';
    static constexpr char kFlush = 'f';
    static constexpr char kRename = 'r';

    explicit FaultyDisk(Fault fault = Fault::FailOnce, std::size_t faultyCall = std::string::npos);
    FaultyDisk(std::size_t heldCall, std::function<void()> hold);
    ~FaultyDisk();
    Q_DISABLE_COPY_MOVE(FaultyDisk)

    // One letter for each call so far.
    const std::string& Calls() const { return calls_; }
    // Notes a call. False, with errno set, when it is to fail.
    bool Admit(char call);

private:
    Fault fault_;
    std::size_t faultyCall_;
    std::function<void()> hold_;
    std::string calls_;
};

// While it lives, `opening` is called before the program opens a file to read it, and `waiting` when a try for a lock
// finds it held. A file system without locks has none to give.
class WatchedReading {
public:
    WatchedReading(std::function<void()> opening, std::function<void()> waiting, bool locks = true);
    ~WatchedReading();
    Q_DISABLE_COPY_MOVE(WatchedReading)

    void Opening() const;
    void Waiting() const;
    bool Locks() const { return locks_; }

private:
    std::function<void()> opening_;
    std::function<void()> waiting_;
    bool locks_;
    WatchedReading* previous_;
};

// While it lives, flock acts as on a file system that locks over the network: an exclusive lock needs a file open for
// writing, which a folder cannot be.
class NetworkLocks {
public:
    NetworkLocks();
    ~NetworkLocks();
    Q_DISABLE_COPY_MOVE(NetworkLocks)
};
