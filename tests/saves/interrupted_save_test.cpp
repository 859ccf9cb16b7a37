// Every write, flush and rename of a save fails in turn, and the process is killed at each of them. Another process
// opens the project at each of them.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <functional>

#include <QDirIterator>

#include "formats/project.h"
#include "formats/project/project_file.h"
#include "library/paint_state.h"
#include "library/preferences_file.h"
#include "platform/file_stamp.h"
#include "platform/file_transaction.h"
#include "platform/files.h"
#include "saves/faulty_disk.h"
#include "scene/dib_files.h"
#include "support/other_program_lock.h"
#include "support/program_test.h"
#include "support/test_scenes.h"

namespace {

using testing::IsEmpty;
using testing::MatchesRegex;

// By path; a folder has no contents.
using Files = QMap<QString, QByteArray>;

Files FilesIn(const QString& folder) {
    Files files;
    QDirIterator entries(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString path = entries.next();
        files[path] = ReadWholeFile(path).value_or(QByteArray());
    }
    return files;
}

std::string CallsOf(const std::function<void()>& save) {
    const FaultyDisk disk;
    save();
    return disk.Calls();
}

class InterruptedSaveTest : public ProgramTest, public testing::WithParamInterface<Fault> {
protected:
    // A save that lives to see the fault must report it.
    void Interrupt(std::size_t call, const std::function<void()>& save) {
        const auto faultySave = [&] {
            const FaultyDisk disk(GetParam(), call);
            save();
        };
        if (!Kills()) {
            faultySave();
            EXPECT_FALSE(std::exchange(user.messages, {}).empty());
        } else if (const pid_t child = fork(); child == 0) {
            faultySave();
            _exit(0);
        } else {
            int status = 0;
            waitpid(child, &status, 0);
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        }
    }

    static bool Kills() { return GetParam() == Fault::Kill; }
};

constexpr const char* kFaultNames[] = {"FailOnce", "FailFromThen", "Kill"};
INSTANTIATE_TEST_SUITE_P(Each, InterruptedSaveTest, testing::Values(Fault::FailOnce, Fault::FailFromThen, Fault::Kill),
                         [](const auto& test) { return kFaultNames[test.index]; });

// Each version differs from the other in its size, in every image, and in which layer files it has.
enum class Version { Old, New };

void MakeScene(Version version) {
    const bool old = version == Version::Old;
    MaterialRecord& material = LoadSquareScene(old ? 31 : 30, 24, {});
    AddLayer(material, MapType::Colour, 0, 255);
    AddLayer(material, old ? MapType::Bump : MapType::Opacity, 0, 255);
    unsigned seed = 0;
    for (LayerStack& stack : material.layers) {
        for (CDIB& image : stack.images) FillWithNoise(image, ++seed);
    }
}

// All that a project holds.
using Contents = std::pair<QByteArray, std::vector<std::vector<CDIB>>>;
Contents SceneContents() {
    std::vector<std::vector<CDIB>> images;
    for (const LayerStack& stack : g_Scene.materials.at(1).layers)
        images.insert(images.end(), {stack.images, stack.alphas});
    return {EncodeProject({}), images};
}

TEST_P(InterruptedSaveTest, AProjectOpensAsTheOldOneOrTheNewOne) {
    const QString folder = TempPath("work.vlm");
    const QString file = folder + "/work.vlm";
    const auto save = [&] {
        const bool saved = SaveProject(folder, {}).has_value();
        EXPECT_EQ(saved, user.messages.empty());
    };
    const auto startFromOld = [&] {
        QDir(folder).removeRecursively();
        MakeScene(Version::Old);
        save();
    };
    startFromOld();
    const auto oldScene = SceneContents();
    const Files oldFiles = FilesIn(folder);
    MakeScene(Version::New);
    const std::string calls = CallsOf(save);
    const auto newScene = SceneContents();
    const Files newFiles = FilesIn(folder);
    // Ten files and their folder are flushed before any is renamed.
    ASSERT_THAT(calls, MatchesRegex("(w+f){10}frfr{10}f"));

    for (std::size_t call = 0; call < calls.size(); ++call) {
        SCOPED_TRACE(calls.substr(0, call + 1));
        startFromOld();
        MakeScene(Version::New);
        Interrupt(call, save);

        const bool renamed = call > calls.find(FaultyDisk::kRename);
        EXPECT_TRUE(renamed || Kills() || FilesIn(folder) == oldFiles);
        FreeScene(g_Scene);
        ASSERT_TRUE(LoadProject(file));
        EXPECT_THAT(user.messages, IsEmpty());
        EXPECT_TRUE(SceneContents() == (renamed ? newScene : oldScene));

        // The next save clears up whatever was left.
        MakeScene(Version::New);
        save();
        EXPECT_TRUE(FilesIn(folder) == newFiles);
    }
}

TEST_P(InterruptedSaveTest, ThePreferencesAndEachLibraryAreTheOldFileOrTheNewOne) {
    const QStringList paths = {PreferencesPath(), TempPath("Brushes.Dat"), TempPath("Paints.Dat")};
    g_PaintState.brushLibraryPath = paths[1];
    g_PaintState.paintLibraryPath = paths[2];
    g_PaintState.brushes.entries.resize(3);
    g_PaintState.paints.entries.resize(3);
    const QByteArray oldContents = "[Kept]\nKey=Value\n";
    const auto startFromOld = [&] {
        for (const QString& path : paths) WriteFile(QDir().relativeFilePath(path), oldContents);
        g_PaintState.brushLibraryFile.stamp = StampOf(paths[1]);
        g_PaintState.paintLibraryFile.stamp = StampOf(paths[2]);
    };
    startFromOld();
    const std::string calls = CallsOf(SavePreferences);
    Files newFiles;
    for (const QString& path : paths) newFiles[path] = ReadWholeFile(path).value();
    EXPECT_THAT(calls, MatchesRegex("(w+frf){3}"));

    for (std::size_t call = 0; call < calls.size(); ++call) {
        SCOPED_TRACE(calls.substr(0, call + 1));
        startFromOld();
        Interrupt(call, SavePreferences);

        // Each file's calls end with its rename and one flush.
        const auto struck = std::count(calls.begin(), calls.begin() + std::max<int>(call - 1, 0), FaultyDisk::kRename);
        const bool renamed = call > 0 && calls[call - 1] == FaultyDisk::kRename;
        for (int index = 0; index < paths.size(); ++index) {
            const bool isNew = index == struck ? renamed : index < struck || GetParam() == Fault::FailOnce;
            EXPECT_TRUE(ReadWholeFile(paths[index]) == (isNew ? newFiles[paths[index]] : oldContents)) << index;
        }
        EXPECT_TRUE(Kills() || FilesIn(".").size() == 2) << "a temporary file is left";
    }
}

using ImageFileSaveTest = ProgramTest;

// An image file is handed to the disk as it is encoded. Whichever write fails, in whichever format, the save says so
// and leaves the old file, with nothing else beside it.
TEST_F(ImageFileSaveTest, AFailedWriteLeavesTheOldFile) {
    CDIB map;
    ASSERT_TRUE(map.Create(1024, 512, 24));
    FillWithNoise(map, 1);
    for (const char* name : {"map.png", "map.jpg", "map.tif", "map.bmp", "map.tga", "map.pcx", "map.psd", "map.pic"}) {
        WriteFile(name, "old");
        const std::string calls = CallsOf([&] { ASSERT_EQ(SaveDibAsImage(map, name), ImageWrite::Written); });
        const std::size_t writes = std::count(calls.begin(), calls.end(), FaultyDisk::kWrite);
        ASSERT_GT(writes, 2U) << name;
        for (const std::size_t call : {std::size_t{0}, writes / 2, writes - 1}) {
            WriteFile(name, "old");
            const FaultyDisk disk(Fault::FailOnce, call);
            EXPECT_EQ(SaveDibAsImage(map, name), ImageWrite::Failed) << name << " " << call;
            EXPECT_EQ(ReadWholeFile(name), "old") << name << " " << call;
            EXPECT_EQ(FilesIn(".").size(), 1) << name << " " << call;
        }
        QFile::remove(name);
    }
}

// A save in another process, held at the given write, flush or rename until this process lets it take a step or run on.
class HeldSave {
public:
    HeldSave(std::size_t call, const std::function<bool()>& save) {
        int held[2];
        int go[2];
        if (pipe(held) != 0 || pipe(go) != 0) std::abort();
        child_ = fork();
        if (child_ == 0) {
            close(held[0]);
            close(go[1]);
            bool holding = true;
            const FaultyDisk disk(call, [&] {
                char step = 's';
                holding = holding && write(held[1], &step, 1) == 1 && read(go[0], &step, 1) == 1;
            });
            _exit(save() ? 0 : 1);
        }
        close(held[1]);
        close(go[0]);
        held_ = held[0];
        go_ = go[1];
        WaitUntilHeld();
    }
    ~HeldSave() { RunOn(); }
    Q_DISABLE_COPY_MOVE(HeldSave)

    void Step() {
        const char step = 's';
        if (go_ >= 0 && write(go_, &step, 1) == 1) WaitUntilHeld();
    }

    // Whether the save succeeded.
    bool RunOn() {
        if (go_ >= 0) close(std::exchange(go_, -1));
        if (child_ > 0) waitpid(std::exchange(child_, 0), &status_, 0);
        if (held_ >= 0) close(std::exchange(held_, -1));
        return WIFEXITED(status_) && WEXITSTATUS(status_) == 0;
    }

private:
    // Until the save is held at its next call, or has ended.
    void WaitUntilHeld() {
        char step = 0;
        if (read(held_, &step, 1) != 1) close(std::exchange(go_, -1));
    }

    pid_t child_ = 0;
    int held_ = -1;
    int go_ = -1;
    int status_ = 0;
};

class SaveAndOpenTest : public ProgramTest {
protected:
    SaveAndOpenTest() {
        MakeScene(Version::Old);
        EXPECT_TRUE(SaveProject(folder, {}));
        oldScene = SceneContents();
        MakeScene(Version::New);
        calls = CallsOf([this] { EXPECT_TRUE(Save()); });
        newScene = SceneContents();
    }

    bool Save() const { return SaveProject(folder, {}).has_value(); }

    // Opens the project while the other process saves it from the old scene to the new one. That save is held at the
    // call, and takes one step more each time that this process opens a file: the open must either wait for the whole
    // of the save or read all of one of them.
    // Nothing when the project was refused.
    std::optional<Contents> OpenDuringSave(std::size_t call, bool locks = true) {
        MakeScene(Version::Old);
        EXPECT_TRUE(Save());
        MakeScene(Version::New);
        const WatchedReading fileSystem({}, {}, locks);
        HeldSave save(call, [this] { return Save(); });
        bool opened = false;
        {
            const WatchedReading reading([&] { save.Step(); }, [&] { save.RunOn(); }, locks);
            FreeScene(g_Scene);
            opened = LoadProject(file).has_value();
        }
        EXPECT_TRUE(save.RunOn()) << "the save was disturbed";
        return opened ? std::optional(SceneContents()) : std::nullopt;
    }

    // Whether the work, done in a process of its own as by another window, succeeded.
    static bool InAnotherProcess(const std::function<bool()>& work) {
        const pid_t child = fork();
        if (child == 0) _exit(work() ? 0 : 1);
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    // Whether a save of the scene was killed at the call, as at a power cut.
    bool KillSaveAt(std::size_t call) const {
        const pid_t child = fork();
        if (child == 0) {
            const FaultyDisk disk(Fault::Kill, call);
            _exit(Save() ? 0 : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

    const QString folder = TempPath("work.vlm");
    const QString file = folder + "/work.vlm";
    Contents oldScene;
    Contents newScene;
    std::string calls;
};

TEST_F(SaveAndOpenTest, AProjectOpenedDuringASaveWaitsForAllOfIt) {
    for (std::size_t call = 0; call < calls.size(); ++call) {
        SCOPED_TRACE(calls.substr(0, call + 1));
        EXPECT_TRUE(OpenDuringSave(call) == newScene);
        EXPECT_THAT(std::exchange(user.messages, {}), IsEmpty());
    }
}

// Without locks, an open cannot wait for a save. It leaves the save's staged files alone, and says when the files
// changed while they were read.
TEST_F(SaveAndOpenTest, WithoutLocksAnOpenThatASaveMayHaveMixedSaysSo) {
    int mixed = 0;
    for (std::size_t call = 0; call < calls.size(); ++call) {
        SCOPED_TRACE(calls.substr(0, call + 1));
        const auto opened = OpenDuringSave(call, false);
        const QStringList messages = std::exchange(user.messages, {});
        if (messages.isEmpty()) {
            EXPECT_TRUE(opened == oldScene || opened == newScene);
        } else {
            EXPECT_TRUE(std::ranges::any_of(messages, [](const QString& text) {
                return text.contains("cannot be locked");
            })) << messages.join('\n').toStdString();
            ++mixed;
        }
    }
    EXPECT_GT(mixed, 0);
}

// A save killed after its commit leaves all or some of its files in the committed folder, and the project opens as that
// save. What the open notes of the files is what it read, which keeps its stamps as the folder's next transaction moves
// it to its place: so a window asks before it saves over the files only when another has saved them since.
TEST_F(SaveAndOpenTest, AfterASaveKilledOnceItCommittedOnlyAnotherSaveIsAskedAbout) {
    const struct {
        const char* between;
        std::function<bool()> work;
        bool changes;
    } cases[] = {
        {"nothing", {}, false},
        {"a save that failed once it had moved the files",
         [this] { return FileTransaction(folder).FailedPath().isEmpty(); }, false},
        {"a save",
         [this] {
             MakeScene(Version::Old);
             return Save();
         },
         true},
    };
    const std::size_t commit = calls.find(FaultyDisk::kRename);
    for (std::size_t call = commit + 1; call < calls.size(); ++call) {
        for (const auto& test : cases) {
            SCOPED_TRACE(calls.substr(0, call + 1) + ", then " + test.between);
            MakeScene(Version::Old);
            ASSERT_TRUE(Save());
            MakeScene(Version::New);
            ASSERT_TRUE(KillSaveAt(call));
            ASSERT_TRUE(QFileInfo(folder + "/.velmaris-saved").isDir());
            FreeScene(g_Scene);
            const std::optional<LoadedProject> opened = LoadProject(file);
            ASSERT_TRUE(opened);
            EXPECT_TRUE(SceneContents() == newScene);
            if (test.work) {
                ASSERT_TRUE(InAnotherProcess(test.work));
            }

            EXPECT_EQ(AreUnchanged(opened->stamps), !test.changes);
            const ProjectSave save = SaveProjectOver(folder, {}, opened->stamps);
            EXPECT_EQ(save.changedOnDisk, test.changes);
            EXPECT_EQ(save.path.has_value(), !test.changes);
            EXPECT_TRUE(AreUnchanged(save.stamps));
            EXPECT_THAT(std::exchange(user.messages, {}), IsEmpty());
        }
    }
}

// The check that no other window has saved the project since this one read it is made once this one holds the folder:
// a save that it had to wait for is seen, and not saved over unasked.
TEST_F(SaveAndOpenTest, ASaveThatWaitedForAnotherSeesIt) {
    MakeScene(Version::Old);
    ASSERT_TRUE(Save());
    const FileStamps stamps = ProjectStamps(file);
    MakeScene(Version::New);
    HeldSave theirs(0, [this] { return Save(); });
    MakeScene(Version::Old);
    ProjectSave mine;
    {
        // Their save, which holds the folder, ends while this one waits for it.
        const WatchedReading waiting({}, [&] { EXPECT_TRUE(theirs.RunOn()); });
        mine = SaveProjectOver(folder, {}, stamps);
    }
    EXPECT_TRUE(mine.changedOnDisk);
    EXPECT_FALSE(mine.path);
    FreeScene(g_Scene);
    ASSERT_TRUE(LoadProject(file));
    EXPECT_TRUE(SceneContents() == newScene);
    EXPECT_THAT(user.messages, IsEmpty());
}

// On a file system that locks over the network, an exclusive lock needs a file open for writing. A save keeps out a
// reader through the lock file all the same; one that can open that file only for reading is refused, rather than go
// ahead as if nobody read the project. A reader is sure of its lock there.
TEST_F(SaveAndOpenTest, OverTheNetworkASaveWaitsForAReaderOrIsRefused) {
    const NetworkLocks network;
    const Files saved = FilesIn(folder);
    user.cancelWaits = true;
    {
        const OtherProgramLock reader(folder, LOCK_SH);
        EXPECT_FALSE(Save());
    }
    EXPECT_EQ(user.waits.size(), 1);
    EXPECT_EQ(FilesIn(folder), saved);

    const QString lockFile = folder + "/.velmaris-lock";
    ASSERT_TRUE(QFile::remove(lockFile) && QDir().mkdir(lockFile));
    EXPECT_FALSE(Save());
    EXPECT_EQ(user.messages, QStringList{"Error saving " + lockFile + "\nIs a directory"});
    EXPECT_EQ(FilesIn(folder), saved);

    user.messages.clear();
    FreeScene(g_Scene);
    ASSERT_TRUE(LoadProject(file));
    EXPECT_TRUE(SceneContents() == newScene);
    EXPECT_THAT(user.messages, IsEmpty());
}

}  // namespace
