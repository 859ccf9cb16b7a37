#include "formats/project.h"

#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <memory>

#include <QDir>
#include <QTemporaryDir>

#include "formats/format_test.h"
#include "formats/map_search.h"
#include "formats/mesh_import.h"
#include "formats/mesh_layout.h"
#include "formats/project/layer_files.h"
#include "formats/project/project_file.h"
#include "platform/file_transaction.h"
#include "platform/files.h"
#include "platform/image_files.h"
#include "platform/magick_start.h"
#include "platform/memory.h"
#include "platform/pcx.h"
#include "render/compositor.h"
#include "render/normals.h"
#include "scene/dib_files.h"
#include "scene/preferences.h"
#include "support/memory_left.h"
#include "support/other_program_lock.h"
#include "support/test_pictures.h"
#include "support/test_scenes.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum MapType;

// As on a full disk, no file can grow beyond the limit while this lives.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) : oldHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &old_);
        const rlimit limit{bytes, old_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit old_{};
    void (*oldHandler_)(int);
};

class ProjectTest : public FormatTest {
protected:
    QString InFolder(const QString& name) const { return folder + u'/' + name; }

    // Beside the lock file, which stays.
    QMap<QString, QByteArray> FolderContents() const {
        QMap<QString, QByteArray> contents;
        for (const QString& name : QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
            if (name != ".velmaris-lock") contents[name] = ReadWholeFile(InFolder(name)).value_or("");
        }
        return contents;
    }

    // Another program holds the folder, as a reader (LOCK_SH) or a save (LOCK_EX), while this lives. The user waits
    // for it and cancels, or else it lets go once it is waited for.
    std::unique_ptr<OtherProgramLock> HeldByAnotherProgram(int operation, bool cancel) {
        auto holder = std::make_unique<OtherProgramLock>(folder, operation);
        user.cancelWaits = cancel;
        user.onAwait = [cancel, lock = holder.get()] {
            if (!cancel) lock->LetGo();
        };
        return holder;
    }

    MaterialRecord& Reload() {
        FreeScene(g_Scene);
        EXPECT_TRUE(LoadProject(file));
        return g_Scene.materials.at(1);
    }

    const QString folder = TempPath("work.vlm");
    const QString file = InFolder("work.vlm");
};

QByteArray MeshBytes(const SceneData& scene) {
    ByteWriter bytes;
    ForEachMeshArray(scene, [&](const auto& array) { bytes.WriteArray(array); });
    return bytes.Bytes();
}

TEST_F(ProjectTest, ARealModelWithItsMapsReadsBackTheSame) {
    SetMapPaths({kTestModels + "3DS"});
    ASSERT_TRUE(ImportMeshFile(kTestModels + "3DS/test1.3ds", "3ds", g_Scene));
    ASSERT_TRUE(LoadMaterialMaps(g_Scene, questions));
    BuildNormals(g_Scene, false);
    EXPECT_THAT(questions.bitmap.proposals, IsEmpty());
    MaterialRecord& painted = g_Scene.materials[2];
    while (painted.layers[Colour].layerCount() < kMaxLayers) AddLayer(painted, Colour, 200, 100);
    FillWithNoise(painted.CurrentImage(Colour), 1);
    FillWithNoise(painted.CurrentAlpha(Colour), 2);
    painted.layers[Colour].layerNames[2] = "Grün ✓";
    const SceneData saved = g_Scene;

    ASSERT_EQ(SaveProject(folder, {}), file);
    Reload();
    EXPECT_EQ(MeshBytes(g_Scene), MeshBytes(saved));
    EXPECT_EQ(g_Scene.objects, saved.objects);
    for (int index = 0; index <= saved.materialCount; ++index) {
        const MaterialRecord& before = saved.materials[index];
        const MaterialRecord& after = g_Scene.materials.at(index);
        EXPECT_EQ(after.currentLayer, before.currentLayer);
        for (const MapType type : kMapTypes) {
            EXPECT_EQ(after.Slot(type).mapName, before.Slot(type).mapName);
            EXPECT_EQ(after.layers[type].layerNames, before.layers[type].layerNames);
            EXPECT_EQ(after.layers[type].images, before.layers[type].images);
            EXPECT_EQ(after.layers[type].alphas, before.layers[type].alphas);
        }
    }
    EXPECT_THAT(user.messages + user.questions, IsEmpty());
}

TEST_F(ProjectTest, OtherProgramsOpenTheLayerFilesUpright) {
    MaterialRecord& material = LoadSquareScene(5, 2);
    material.CurrentImage(Colour).Texel(0, 0)[2] = 250;
    *material.CurrentAlpha(Bump).Texel(0, 0) = 7;
    ASSERT_TRUE(SaveProject(folder, {}));
    EXPECT_THAT(RunOtherImaging({"read", InFolder("M1CM1.pcx"), InFolder("M1BA1.pcx")}),
                ElementsAre("PCX RGB", "PCX L"));
    EXPECT_EQ(QImage(InFolder("M1CM1.pcx.ppm")).pixel(0, 1), qRgb(250, 128, 128));
    EXPECT_EQ(QImage(InFolder("M1BA1.pcx.ppm")).pixel(0, 1), Grey(7));
}

TEST_F(ProjectTest, SavingAgainDeletesStaleLayerFilesAndNoOthers) {
    LoadSquareScene(2, 2);
    ASSERT_EQ(SaveProject(folder, {}), file);
    for (const QString name : {"M1CM0.tif", "m2sa19.PCX", "M1CM1.pcx.bak", "M1CM20.pcx", "M1XM1.pcx", "myM1CM2.pcx"}) {
        WriteFile("work.vlm/" + name, "mine");
    }
    LoadSquareScene(2, 2, {{true}});
    ASSERT_EQ(SaveProject(folder, {}), file) << "the name of the project's own folder";
    EXPECT_THAT(FolderContents().keys(),
                ElementsAre("M1BM0.pcx", "M1CA1.pcx", "M1CM0.pcx", "M1CM1.pcx", "M1CM1.pcx.bak", "M1CM20.pcx",
                            "M1IM0.pcx", "M1OM0.pcx", "M1SM0.pcx", "M1XM1.pcx", "myM1CM2.pcx", "work.vlm"));
}

// A window's check that nobody else saved the project and its own save are one step under the folder's lock, as are its
// save and the stamps that it keeps: another window's save comes before or after, and is seen.
TEST_F(ProjectTest, ASaveOverFilesThatChangedSinceTheyWereStampedWritesNothing) {
    LoadSquareScene(2, 2);
    const ProjectSave first = SaveProjectOver(folder, {}, {});
    ASSERT_EQ(first.path, file);
    EXPECT_TRUE(AreUnchanged(first.stamps));
    EXPECT_EQ(first.stamps.size(), FolderContents().size());

    LoadSquareScene(3, 3);
    ASSERT_TRUE(SaveProject(folder, {})) << "another window's save";
    const auto theirs = FolderContents();
    LoadSquareScene(2, 2, {{true}});
    const ProjectSave refused = SaveProjectOver(folder, {}, first.stamps);
    EXPECT_TRUE(refused.changedOnDisk);
    EXPECT_FALSE(refused.path);
    EXPECT_EQ(FolderContents(), theirs);

    const ProjectSave over = SaveProjectOver(folder, {}, {});
    ASSERT_EQ(over.path, file);
    EXPECT_FALSE(over.changedOnDisk);
    EXPECT_TRUE(AreUnchanged(over.stamps));
    EXPECT_NE(FolderContents(), theirs);
    EXPECT_THAT(user.messages, IsEmpty());
}

// While another program reads the project, a save waits and names it. The user who will not wait has nothing written
// and nothing more said; when the other program is done first, the save goes on.
TEST_F(ProjectTest, ASaveWaitsForAnotherProgramsReaderUnlessTheUserCancels) {
    LoadSquareScene(2, 2);
    ASSERT_TRUE(SaveProject(folder, {}));
    const auto before = FolderContents();
    LoadSquareScene(3, 3);
    for (const bool cancel : {true, false}) {
        SCOPED_TRACE(cancel ? "cancelled" : "waited for");
        const auto reader = HeldByAnotherProgram(LOCK_SH, cancel);
        EXPECT_EQ(SaveProject(folder, {}), cancel ? std::nullopt : std::optional(file));
        EXPECT_EQ(FolderContents() == before, cancel);
        EXPECT_TRUE(std::exchange(user.waits, {}).value(0).contains(file + ", perhaps another window"));
    }
    EXPECT_EQ(Reload().layerWidth, 3);
    EXPECT_THAT(user.messages, IsEmpty());
}

// While another program saves the project, an open waits. Cancelled, it fails as a refused open does, with nothing
// said; the other program done first, it goes on.
TEST_F(ProjectTest, AnOpenWaitsForAnotherProgramsSaveUnlessTheUserCancels) {
    LoadSquareScene(2, 2);
    ASSERT_TRUE(SaveProject(folder, {}));
    for (const bool cancel : {true, false}) {
        SCOPED_TRACE(cancel ? "cancelled" : "waited for");
        const auto saving = HeldByAnotherProgram(LOCK_EX, cancel);
        FreeScene(g_Scene);
        EXPECT_EQ(LoadProject(file).has_value(), !cancel);
        EXPECT_EQ(g_Scene.objectCount == kNoScene, cancel);
        if (!cancel) {
            EXPECT_EQ(g_Scene.materials.at(1).layerWidth, 2);
        }
        EXPECT_EQ(user.waits.size(), 1);
        user.waits.clear();
    }
    EXPECT_THAT(user.messages, IsEmpty());
}

TEST_F(ProjectTest, AFailedSaveNamesTheFileAndLeavesTheDiskAsItWas) {
    const auto saveOnFullDisk = [&] {
        const FileSizeLimit enoughForLayersOnly(2000);
        return SaveProject(folder, {});
    };
    LoadSquareScene(2, 2);
    EXPECT_FALSE(saveOnFullDisk());
    EXPECT_FALSE(QFileInfo::exists(folder));

    ASSERT_TRUE(SaveProject(folder, {}));
    const auto before = FolderContents();
    LoadSquareScene(4, 4, {{true}});
    EXPECT_FALSE(saveOnFullDisk());
    EXPECT_EQ(FolderContents(), before);
    ASSERT_EQ(user.messages.size(), 2);
    EXPECT_TRUE(user.messages[1].startsWith("Error saving " + file + u'\n'));
}

TEST_F(ProjectTest, ASaveThatWasKilledBetweenRenamesOpensAsTheNewProject) {
    LoadSquareScene(2, 2);
    ASSERT_TRUE(SaveProject(folder, {}));
    LoadSquareScene(5, 5);
    ASSERT_TRUE(SaveProject(TempPath("new-work.vlm"), {}));
    ASSERT_TRUE(QDir().rename(TempPath("new-work.vlm"), InFolder(".velmaris-saved")));
    ASSERT_TRUE(QDir().rename(InFolder(".velmaris-saved/new-work.vlm"), InFolder(".velmaris-saved/work.vlm")));
    ASSERT_EQ(std::rename(qPrintable(InFolder(".velmaris-saved/M1CM0.pcx")), qPrintable(InFolder("M1CM0.pcx"))), 0);

    EXPECT_EQ(Reload().layerWidth, 5);
    EXPECT_THAT(user.messages, IsEmpty());
}

// Every sample of the row at 0xC0 or above, and each unlike its neighbours: a PCX line of twice the row's length.
void FillWithLongestCode(CDIB& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) std::fill_n(image.Texel(x, y), image.BytesPerTexel(), 0xC0 | (x & 1));
    }
}

// Each layer file goes to the disk as it is encoded, so a file larger than the memory left is saved: in a process
// whose address space ends there, as where a machine's memory is nearly all in use by other programs.
TEST_F(ProjectTest, ALayerFileLargerThanTheMemoryLeftIsSavedWhole) {
    constexpr int kSide = 3800;
    constexpr std::int64_t kRoomBesideTheReserve = 16 << 20;
    MaterialRecord& material = LoadSquareScene(kSide, kSide, {{true}});
    CDIB& base = material.layers[Colour].images[kBaseLayer];
    FillWithLongestCode(base);
    CompositeLayers(material.LayerBounds(), material);
    const CDIB painted = base;
    constexpr qint64 kFileBytes = 128 + qint64{kSide} * 3 * 2 * kSide;
    ASSERT_GT(kFileBytes, kMemoryReserve + kRoomBesideTheReserve);

    ASSERT_TRUE(SucceedsWithRoomFor(kMemoryReserve + kRoomBesideTheReserve,
                                    [&] { return static_cast<bool>(SaveProject(folder, {})); }));
    EXPECT_EQ(QFileInfo(InFolder("M1CM0.pcx")).size(), kFileBytes);
    EXPECT_EQ(QFileInfo(InFolder("M1CM1.pcx")).size(), kFileBytes);
    EXPECT_TRUE(Reload().layers[Colour].images[kBaseLayer] == painted);
    EXPECT_THAT(user.messages, IsEmpty());
}

int OpenDescriptors() {
    return static_cast<int>(QDir("/proc/self/fd").entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size());
}

// The memory that was found left may be gone when it is taken. A save holds the project file, of a megabyte and a
// little, while each layer file is encoded in a buffer of a megabyte and a line: in a process whose address space ends
// between the two, the save reports the lack of memory, closes the file that it had begun and keeps the old project.
TEST_F(ProjectTest, ASaveWhoseLayerFileGetsNoMemoryForItsBufferClosesItAndKeepsTheOldProject) {
    if (HeapIsSanitised()) GTEST_SKIP() << "the sanitiser's heap does not return a lack of memory";
    if (const std::optional<bool> passed = RunAloneInANewProcess()) {
        EXPECT_TRUE(*passed);
        return;
    }
    constexpr std::size_t kMappedBlock = 128 << 10;  // and larger: mapped, not taken from the heap
    const std::int64_t room = (1 << 20) + MaxPcxBytes(kMaxImageSide, 1, 3) / 2;
    LoadSquareScene(2, 2);
    ASSERT_TRUE(SaveProject(folder, {}));
    const auto before = FolderContents();
    LoadSquareScene(kMaxImageSide, 1, {{true}});

    if (const pid_t child = fork(); child == 0) {
        const MemoryLeft plenty(std::int64_t{1} << 40);
        const int descriptors = OpenDescriptors();
        rlimit limit{};
        getrlimit(RLIMIT_AS, &limit);
        const rlimit unlimited = limit;
        malloc_trim(0);
        mallopt(M_MMAP_THRESHOLD, kMappedBlock);
        limit.rlim_cur = AddressSpaceInUse() + room;
        if (setrlimit(RLIMIT_AS, &limit) != 0 || !TryAllocate([] { (void)EncodeProject({}); })) _exit(2);
        const bool refused = !SaveProject(folder, {});
        setrlimit(RLIMIT_AS, &unlimited);
        _exit(refused && user.messages == QStringList{kOutOfMemoryText} && OpenDescriptors() == descriptors ? 0 : 1);
    } else {
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << "status " << status << " (2: no room for the project file)";
    }
    EXPECT_EQ(FolderContents(), before);
}

// What a save holds beside the scene and a piece of a layer file: the project file, and the composite of a stack that
// shows one layer on the object. When that does not fit, the painting and every file stay as they were, so that the
// user can make room and save again.
TEST_F(ProjectTest, ASaveThatWouldNotFitChangesNoFileAndCanBeMadeOnceThereIsRoom) {
    constexpr int kSide = 1024;
    constexpr std::int64_t kComposite = std::int64_t{kSide} * kSide * 3;
    const struct {
        const char* what;
        bool renderLayerOnObject;
        std::int64_t room;
    } cases[] = {
        {"the project file", false, 512 << 10},
        {"a composite", true, kComposite - (512 << 10)},
    };
    for (const auto& test : cases) {
        MaterialRecord& material = LoadSquareScene(kSide, kSide, {{true}});
        ASSERT_TRUE(SaveProject(folder, {}));
        const auto before = FolderContents();
        FillWithNoise(material.layers[Colour].images[kBaseLayer], 1);
        material.renderLayerOnObject = test.renderLayerOnObject;
        const CDIB painted = material.layers[Colour].images[kBaseLayer];
        {
            const MemoryLeft left(kMemoryReserve + test.room);
            EXPECT_FALSE(SaveProject(folder, {})) << test.what;
        }
        EXPECT_THAT(std::exchange(user.messages, {}), ElementsAre(kOutOfMemoryText)) << test.what;
        EXPECT_EQ(FolderContents(), before) << test.what;
        EXPECT_TRUE(g_Scene.materials[1].layers[Colour].images[kBaseLayer] == painted) << test.what;

        ASSERT_TRUE(SaveProject(folder, {})) << test.what;
        EXPECT_TRUE(Reload().layers[Colour].images[kBaseLayer] == painted) << test.what;
        EXPECT_THAT(user.messages, IsEmpty()) << test.what;
    }
}

// A save that was killed leaves its staged files, which can be as large as the layers.
TEST_F(ProjectTest, OpeningAProjectClearsWhatAKilledSaveStaged) {
    LoadSquareScene(2, 2);
    ASSERT_TRUE(SaveProject(folder, {}));
    WriteFile("work.vlm/.velmaris-saving/M1CM1.pcx", "half a layer");
    Reload();
    EXPECT_FALSE(QFileInfo::exists(InFolder(".velmaris-saving")));
    EXPECT_THAT(user.messages, IsEmpty());
}

TEST_F(ProjectTest, LostLayerFilesAreReportedAndMadeUpFor) {
    MaterialRecord& material = LoadSquareScene(3, 3);
    AddLayer(material, Bump, 10, 20);
    material.CurrentImage(Colour).Fill(1);
    material.CurrentImage(Opacity).Fill(2);
    material.CurrentImage(Shininess).Fill(3);
    ASSERT_TRUE(SaveProject(folder, {}));

    CDIB small;
    ASSERT_TRUE(small.Create24(3, 2));
    ASSERT_EQ(SaveDibAsImage(small, InFolder("M1CM1.pcx")), ImageWrite::Written);
    WriteFile("work.vlm/M1OM1.pcx", ReadWholeFile(InFolder("M1OM1.pcx"))->first(130));
    for (const char* name : {"M1BA1.pcx", "M1BA2.pcx", "M1SM0.pcx"}) ASSERT_TRUE(QFile::remove(InFolder(name)));
    // Told once the folder is let go, lest another window wait to save it until the messages are answered.
    bool toldUnderTheLock = false;
    user.onTell = [&] {
        toldUnderTheLock |= FolderLock(folder, FolderLock::Use::Transaction).GetState() == FolderLock::State::Failed;
    };

    const MaterialRecord& loaded = Reload();
    EXPECT_FALSE(toldUnderTheLock);
    EXPECT_EQ(user.messages.size(), 5);
    EXPECT_EQ(user.messages.value(0), InFolder("M1CM1.pcx  -  file load error.\nPossibly corrupt or missing file."));
    EXPECT_EQ(TexelBytes(loaded.CurrentImage(Colour)), std::vector(27, 128));
    EXPECT_EQ(TexelBytes(loaded.CurrentImage(Opacity)), std::vector(9, 255));
    EXPECT_EQ(TexelBytes(loaded.layers[Bump].alphas[1]), std::vector(9, 255));
    EXPECT_EQ(TexelBytes(loaded.layers[Bump].alphas[2]), std::vector(9, 0));
    EXPECT_EQ(TexelBytes(loaded.Composite(Shininess)), std::vector(9, 3));
}

TEST_F(ProjectTest, ALayerFileLargerThanAnyOfItsLayerIsNotRead) {
    LoadSquareScene(4, 4);
    ASSERT_TRUE(SaveProject(folder, {}));
    ASSERT_TRUE(QFile::resize(InFolder("M1BM1.pcx"), qint64{4} << 30));  // sparse: it takes no room on the disk
    Reload();
    EXPECT_THAT(user.messages,
                ElementsAre(InFolder("M1BM1.pcx") + "  -  file load error.\nPossibly corrupt or missing file."));
}

TEST_F(ProjectTest, LayersThatNoMachineCouldHoldAreRefusedBeforeAnyIsMade) {
    MakeMaterials(2000);  // of 1.9 GB each
    for (MaterialRecord& material : g_Scene.materials) {
        MakePaintable(material, 1, 1, {});
        material.layerWidth = material.layerHeight = CDIB::kMaxSide;
    }
    EXPECT_FALSE(LoadProject(WriteFile("vast.vlm", EncodeProject({}))));
    EXPECT_TRUE(user.messages.join(u'\n').startsWith("Not enough memory"));
}

TEST_F(ProjectTest, AProjectIsReadOnlyIntoTheMemoryThatIsLeft) {
    MaterialRecord& material = LoadSquareScene(4, 4);
    const QByteArray small = EncodeProject({});
    material.layerWidth = material.layerHeight = 4096;  // 300 MB of layers
    const QString large = WriteFile("large.vlm", EncodeProject({}));
    FreeScene(g_Scene);

    const MemoryLeft left(kMemoryReserve + (64 << 20));
    EXPECT_FALSE(LoadProject(large));
    EXPECT_EQ(g_Scene.objectCount, kNoScene);
    EXPECT_THAT(user.messages, ElementsAre(kOutOfMemoryText));

    // Before the arrays of the mesh are made.
    const MemoryLeft none(kMemoryReserve);
    const auto refusal = DecodeProject(small);
    EXPECT_EQ(std::get_if<QString>(&refusal) ? *std::get_if<QString>(&refusal) : "a project", kOutOfMemoryText);
}

// The last file to be read is held whole beside all the layers read before it, and the largest may come last.
TEST_F(ProjectTest, TheLayersAndTheLargestOfTheirFilesMustFitTogether) {
    MaterialRecord& material = LoadSquareScene(512, 512);
    FillWithNoise(material.layers[Colour].images[kBaseLayer], 1);
    const std::optional<QString> path = SaveProject(TempPath("noise"), {});
    ASSERT_TRUE(path);
    const qint64 layers = LayerBytes(g_Scene);
    qint64 largestFile = 0;
    for (const QFileInfo& file : QDir(TempPath("noise")).entryInfoList({"*.pcx"})) {
        largestFile = std::max(largestFile, file.size());
    }
    ASSERT_GT(largestFile, 512 * 512 * 3);  // noise hardly packs
    FreeScene(g_Scene);
    {
        const MemoryLeft left(kMemoryReserve + layers + largestFile - 1);
        EXPECT_FALSE(LoadProject(*path));
        EXPECT_THAT(std::exchange(user.messages, {}), ElementsAre(kOutOfMemoryText));
    }
    const MemoryLeft left(kMemoryReserve + layers + largestFile);
    EXPECT_TRUE(LoadProject(*path));
    EXPECT_THAT(user.messages, IsEmpty());
}

// A layer file that the imaging library reads takes more to decode than its layer does. When that does not fit, the
// project is refused: a neutral layer in its place would be saved over a file that is whole.
TEST_F(ProjectTest, ALayerThatCannotBeDecodedForLackOfMemoryRefusesTheProject) {
    MaterialRecord& material = LoadSquareScene(256, 256, {{true}});
    CDIB& base = material.layers[Colour].images[kBaseLayer];
    FillWithNoise(base, 1);
    const CDIB painted = base;
    ASSERT_TRUE(SaveProject(folder, {}));
    // Layer files are read by what they hold, whatever their names say.
    ASSERT_EQ(SaveDibAsImage(base, InFolder("M1CM1.pcx"), ImageFileType::Tiff), ImageWrite::Written);
    const QMap<QString, QByteArray> saved = FolderContents();
    qint64 largestFile = 0;
    for (const QByteArray& contents : saved) largestFile = std::max(largestFile, qint64{contents.size()});
    const qint64 layers = LayerBytes(g_Scene);
    FreeScene(g_Scene);
    {
        const MemoryLeft left(kMemoryReserve + layers + largestFile);
        EXPECT_FALSE(LoadProject(file));
        EXPECT_EQ(g_Scene.objectCount, kNoScene);
        EXPECT_THAT(std::exchange(user.messages, {}), ElementsAre(kOutOfMemoryText));
    }
    EXPECT_EQ(FolderContents(), saved);
    EXPECT_TRUE(Reload().layers[Colour].images[kBaseLayer] == painted);
    EXPECT_THAT(user.messages, IsEmpty());
}

// With the program's policy for the imaging library missing from the installation, the system's limits hold, and a
// layer file beyond them is refused for that: the project is not opened, lest a neutral layer in its place be saved
// over a file that is whole. The library starts once for each process, so this runs in a process of its own.
TEST_F(ProjectTest, ALayerFileRefusedForAMissingPolicyRefusesTheProject) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    MaterialRecord& material = LoadSquareScene(64, 64, {{true}});
    FillWithNoise(material.layers[Colour].images[kBaseLayer], 1);
    ASSERT_TRUE(SaveProject(folder, {}));
    ASSERT_EQ(SaveDibAsImage(material.layers[Colour].images[kBaseLayer], InFolder("M1CM1.pcx"), ImageFileType::Tiff),
              ImageWrite::Written);
    const QMap<QString, QByteArray> saved = FolderContents();
    const QTemporaryDir system;
    ASSERT_TRUE(ReplaceFile(system.filePath("policy.xml"), R"(<policymap>
  <policy domain="resource" name="width" value="32"/>
</policymap>
)"));
    EXPECT_EXIT(
        {
            qputenv("MAGICK_CONFIGURE_PATH", QFile::encodeName(system.path()));
            const QString missing = system.filePath("installed/policy.xml");
            const bool started = StartMagick({QFileInfo(missing).path()}).missingPolicy == missing;
            FreeScene(g_Scene);
            const bool refused = !LoadProject(file) && g_Scene.objectCount == kNoScene;
            const bool told = user.messages.size() == 1 && user.messages.front().contains(missing) &&
                              user.messages.front().contains("missing from Velmaris's installation");
            std::exit(started && refused && told && FolderContents() == saved ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
    EXPECT_EQ(FolderContents(), saved);
}

TEST_F(ProjectTest, AFileOfTheNameThatIsNoProjectIsNotReplaced) {
    LoadSquareScene(2, 2);
    const QStringList names = {"notes.vlm", "M1CM0.pcx", "m1cm7.pcx", "other.txt"};
    for (const QString& name : names) WriteFile("mine/" + name, name.toUtf8());
    EXPECT_EQ(SaveProject(TempPath("mine/notes.vlm"), {}), std::nullopt);
    EXPECT_THAT(user.messages, ElementsAre(TempPath("mine/notes.vlm") + " is not a Velmaris project, and has not been "
                                                                        "replaced.  Choose another name."));
    EXPECT_EQ(QDir(TempPath("mine")).entryList(QDir::Files | QDir::Hidden),
              QStringList({"M1CM0.pcx", "m1cm7.pcx", "notes.vlm", "other.txt"}));
    for (const QString& name : names)
        EXPECT_EQ(ReadWholeFile(TempPath("mine/" + name)), name.toUtf8()) << name.toStdString();
}

TEST_F(ProjectTest, RenderLayerOnObjectDoesNotReachTheLayerFiles) {
    MaterialRecord& material = LoadSquareScene(1, 1);
    material.CurrentImage(Bump).Fill(90);
    material.renderLayerOnObject = true;
    CompositeLayers(material.LayerBounds(), material);
    ASSERT_TRUE(SaveProject(folder, {}));

    CDIB saved;
    ASSERT_EQ(LoadImageIntoDib(saved, InFolder("M1BM0.pcx"), 8), DibRead::Read);
    EXPECT_THAT(TexelBytes(saved), ElementsAre(90));
}

}  // namespace
