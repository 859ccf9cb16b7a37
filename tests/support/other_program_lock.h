// Another program's hold on a folder: as a window in the middle of a save or of an open has it, on the folder's lock
// file, or as the flock program has it, on the folder itself. Through descriptions of their own, which this process's
// locks of the folder must wait for.
#pragma once

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <utility>

#include <QDir>
#include <QFile>

class OtherProgramLock {
public:
    enum class On { LockFile, Folder };

    // LOCK_SH holds it as a reader, LOCK_EX as a save.
    OtherProgramLock(const QString& folder, int operation, On on = On::LockFile)
        : descriptor_(on == On::Folder ? open(QFile::encodeName(folder), O_RDONLY | O_DIRECTORY | O_CLOEXEC)
                                       : open(QFile::encodeName(QDir(folder).filePath(".velmaris-lock")),
                                              O_RDWR | O_CREAT | O_CLOEXEC, 0666)) {
        if (descriptor_ < 0 || flock(descriptor_, operation | LOCK_NB) != 0) std::abort();
    }
    ~OtherProgramLock() { LetGo(); }
    Q_DISABLE_COPY_MOVE(OtherProgramLock)

    void LetGo() {
        if (descriptor_ >= 0) close(std::exchange(descriptor_, -1));
    }

private:
    int descriptor_;
};
