// Every write, flush and rename of a save fails in turn, and the process is killed at each of them.
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>

#include <QDirIterator>

#include "formats/project.h"
#include "formats/project/project_file.h"
#include "library/paint_state.h"
#include "library/preferences_file.h"
#include "platform/file_stamp.h"
#include "platform/files.h"
#include "saves/faulty_disk.h"
#include "scene/dib_files.h"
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
std::pair<QByteArray, std::vector<std::vector<CDIB>>> SceneContents() {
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

}  // namespace
