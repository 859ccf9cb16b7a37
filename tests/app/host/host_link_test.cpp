/*
 * Tests the link to a 3D host by running a Python script as the host and giving it one-line
 * commands through its standard input. The host calls the program, hands over a scene, and later
 * collects the painted maps from a block of shared memory, which it must acknowledge before the
 * block goes. Most tests start with ReceiveScene, send maps with Go, and compare the host's answer
 * or the messages shown to the user. The block's name is common to the whole machine, so a file
 * lock held for the life of the fixture keeps tests in different processes apart.
 */
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QProcess>

#include "app/app_test.h"
#include "app/busy.h"
#include "library/paint_state.h"
#include "platform/host_channel.h"
#include "render/normals.h"
#include "scene/preferences.h"
#include "scene/texture_position.h"
#include "support/memory_left.h"
#include "support/project_files.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Shared memory appears as a file under this path, which lets the tests ask with QFile::exists
// whether the block is still there.
constexpr char kBlockPath[] = "/dev/shm/VelmarisMMF_MaxMesh";
constexpr char kBadScene[] = "Velmaris experienced problems loading file:  - 3D Scene";

// Gives an image as its size and depth followed by its pixels in hex, for comparison with the
// host's report. A row ends at its last texel, so padding is left out: a 5 x 3 map of 8 bits gives
// 15 bytes, or 30 digits.
QString Packed(const CDIB& image) {
    QByteArray bytes;
    for (int y = 0; y < image.height(); ++y) bytes.append(QByteArrayView(image.Row(y), image.Texel(image.width(), y)));
    return QString("%1x%2x%3 ").arg(image.width()).arg(image.height()).arg(image.bitsPerPixel()) + bytes.toHex();
}

class HostLinkTest : public AppTest {
protected:
    HostLinkTest() {
        // The machine has one block of that name, so these tests take turns.
        flock(turn_, LOCK_EX);
        StartHost();
    }
    ~HostLinkTest() override {
        // The order matters: the host must be gone before the block is removed, and the lock is
        // released last, so the next test finds neither.
        KillHost();
        QFile::remove(kBlockPath);
        close(turn_);
    }

    void StartHost() { host_.start("/usr/bin/python3", {SourcePath("tests/app/host/example_host.py")}); }
    void KillHost() {
        host_.kill();
        host_.waitForFinished();
    }

    // Sends one command and returns the one line that answers it. The wait also ends if the host
    // dies, and the failure then carries the host's error output.
    QByteArray Host(const QByteArray& command) {
        host_.write(command + '\n');
        Eventually([&] { return host_.canReadLine() || host_.state() == QProcess::NotRunning; });
        EXPECT_TRUE(host_.canReadLine()) << host_.readAllStandardError().toStdString();
        return host_.readLine();
    }

    void ReceiveScene(const QByteArray& kind = "Max") {
        // A scene may already be loaded, so g_SceneLoaded alone would be true at once. The changed
        // generation shows that the new scene has arrived.
        const auto oldScene = g_Scene.generation;
        Host("call " + kind);
        Host("scene");
        ASSERT_TRUE(Eventually([&] { return g_SceneLoaded && g_Scene.generation != oldScene; }));
    }

    void Go() {
        RunCommand(ID_3D_OUT);
        Click(frame, "Go!");
    }

    QStringList NextMessages() {
        Eventually([&] { return !user.messages.isEmpty(); });
        // Taking the messages out leaves the list empty, so the next call waits for new ones. If
        // none comes in time the result is an empty list.
        return std::exchange(user.messages, {});
    }

private:
    QProcess host_;
    // Members are initialised before the constructor's body, so the descriptor is ready for flock.
    // O_CLOEXEC keeps it from the host process, which would otherwise share the lock and could
    // hold it after this side has closed.
    const int turn_ = open("/dev/shm", O_RDONLY | O_CLOEXEC);
};

}  // namespace

TEST_F(HostLinkTest, EitherKindOfHostGetsBackWhatWasPainted) {
    // The two kinds differ in their normals: the SI host sends its own, with 0.6 here, while those
    // of a Max scene are built from the flat square and have no x part.
    for (const auto& [kind, cornerNormalX] : {std::pair("Max", 0.0F), std::pair("SI", 0.6F)}) {
        // The first round leaves painting behind, so the second scene raises the question whether
        // to save it.
        user.saveAnswers = {SaveAnswer::Discard};
        ReceiveScene(kind);
        EXPECT_EQ(g_Scene.cornerNormals[1][0][0], cornerNormalX);
        EXPECT_THAT(g_Scene.x, ElementsAre(-1, 1, 1, -1));
        EXPECT_THAT(g_Scene.uC, ElementsAre(0xFFFF, 0));
        EXPECT_THAT(g_Scene.vB, ElementsAre(0, 0xFFFF));
        EXPECT_EQ(g_Scene.bookmarkCount(), 6);
        const MaterialRecord& material = g_Scene.materials[1];
        EXPECT_EQ(material.name, "Skin");
        EXPECT_EQ(material.Slot(MapType::Colour).mapName, "skin.tga");
        EXPECT_EQ(*material.Composite(MapType::Colour).Texel(4, 2), 42);

        g_PaintState.foreground = MakeColour(255, 0, 0, 10);
        QTest::mouseClick(&view, Qt::LeftButton);
        // The byte was 42 as received. A lower value shows that the click painted on the map, so
        // what is collected below can't be mistaken for the map that came in.
        EXPECT_LT(*material.Composite(MapType::Colour).Texel(4, 2), 42);

        RunCommand(ID_3D_OUT);
        Click(frame, "Generate New Bitmaps");
        frame.Panel().GetPage<Page>(PageId::Out3D).findChild<QLineEdit*>()->setText("new_");
        Go();
        const QJsonObject maps = {{"paintable", 1},
                                  {"colour", Packed(material.Composite(MapType::Colour))},
                                  {"bump", "5x3x8 6465666768696a6b6c6d6e6f707172"}};
        // The last two terms of the size are the pixels of the two 5 x 3 maps: 45 bytes at three
        // bytes a texel and 15 at one. The block holds 564 bytes in all.
        const QJsonObject expected = {
            {"overwrite", 0}, {"prefix", "new_"}, {"size", 168 + 336 + 45 + 15}, {"materials", QJsonArray{maps}}};
        // Both sides pass through QJsonDocument, so the spacing of the host's answer doesn't
        // count.
        EXPECT_EQ(QJsonDocument::fromJson(Host("collect")).toJson(), QJsonDocument(expected).toJson());

        Host("acknowledge");
        EXPECT_TRUE(Eventually([] { return !QFile::exists(kBlockPath); }));
    }
    EXPECT_THAT(user.messages, IsEmpty());
}

TEST_F(HostLinkTest, ACallWithHandle0IsAnsweredAndNamesTheKindOfHost) {
    // The 0 is the handle given in the call. A scene with the normal 0.6 shows that the link was
    // made and the kind was understood as SI.
    ReceiveScene("SI 0");
    EXPECT_EQ(g_Scene.cornerNormals[1][0][0], 0.6F);
}

TEST_F(HostLinkTest, MapsThatAreNotCollectedAreSentAgainAndAtLastWithdrawn) {
    ReceiveScene();
    Go();
    Host("collect");
    // The host has read the maps but not acknowledged them, which still counts as not collected.
    // The second Go therefore reports it and sends again, and after another unacknowledged reading
    // the block is taken away.
    Go();
    EXPECT_THAT(NextMessages(), ElementsAre("3D Host didn't collect last materials.\nAttempting to recover."));
    Host("collect");
    EXPECT_THAT(NextMessages(), ElementsAre("Time Out error.  3D Host didn't respond"));
    EXPECT_FALSE(QFile::exists(kBlockPath));
}

TEST_F(HostLinkTest, ABlockStandsInTheWayOnlyWhileItsProcessLives) {
    ReceiveScene();
    // The host now keeps a block of the same name itself, so the program can't create its own.
    Host("hold");
    Go();
    EXPECT_THAT(NextMessages(), ElementsAre("Error 1 creating Memory share.\nVelmaris may need to be restarted"));

    KillHost();
    // A host's end of the link is closed once it has been reaped, so one turn of the events lets the program hear it.
    QApplication::processEvents();
    Go();
    // The message is no longer about the block: with its owner dead the block is no obstacle, and
    // what is missing is the link.
    EXPECT_THAT(NextMessages(), ElementsAre("Cant send these materials to 3D Host.\nCommunications lost?"));

    StartHost();
    // A new host has to call before maps can be sent to it. The scene received from the old one is
    // still loaded and is what goes out.
    Host("call Max");
    Go();
    EXPECT_THAT(Host("collect").toStdString(), testing::HasSubstr("colour"));
    EXPECT_THAT(user.messages, IsEmpty());
}

TEST_F(HostLinkTest, ASingleLayerIsSentOnlyAfterAWarning) {
    ReceiveScene();
    g_Scene.materials[1].renderLayerOnObject = true;
    Go();
    // No answer is queued for the question, and the maps are not sent.
    EXPECT_EQ(user.questions.size(), 1);
    EXPECT_FALSE(QFile::exists(kBlockPath));
}

TEST_F(HostLinkTest, NonsenseLeavesTheSceneAsItWas) {
    ReceiveScene();
    const auto scene = g_Scene.generation;
    // The first line is ignored without a message. The second is a proper call about a block that
    // doesn't exist, and it alone is reported.
    Host("say what is this");
    Host("say Velmaris:VelmarisMaxMesh 1 0");
    EXPECT_THAT(NextMessages(), ElementsAre("Error 2 creating Memory share"));

    // The colour map's record is at 296, the vertex indices of corner a at 720.
    const std::pair<const char*, const char*> damage[] = {
        {"negative count", "0 -1"},      {"huge count", "8 2000000000"}, {"array outside", "48 999999"},
        {"materials outside", "20 500"}, {"object's faces", "172 3"},    {"vertex index", "720 4"},
        {"pixels outside", "340 580"},   {"map height", "344 16000"},    {"map depth", "352 32"},
    };
    // Each pair holds an offset in the block and the number that the host writes there before it
    // offers the scene. For example, "720 4" makes a corner use vertex 4 where only 0 to 3 exist,
    // and "172 3" gives the object three faces in a scene of two. Every change must be refused
    // with the same message.
    for (const auto& [what, change] : damage) {
        Host(QByteArray("scene ") + change);
        EXPECT_THAT(NextMessages(), ElementsAre(kBadScene)) << what;
    }
    EXPECT_TRUE(g_SceneLoaded);
    EXPECT_EQ(g_Scene.generation, scene);
}

// The host sets the size of its block, and may leave it all unwritten; the maps sent back are a copy of all of them.
TEST_F(HostLinkTest, WhatDoesNotFitInTheMemoryLeftIsNeitherTakenNorSent) {
    ReceiveScene();
    const auto scene = g_Scene.generation;
    SceneData square;  // as the host sends it
    square.objectCount = 1;
    square.vertexCount = 4;
    square.faceCount = 2;
    square.materialCount = 1;
    // Room for the square's arrays, but not for the fans of corners from which its normals are built.
    const std::int64_t arraysOnly = kMemoryReserve + SceneArrayBytes(square) + CornerNormalWorkBytes(2, 4) / 2;
    // The first amount leaves nothing above the reserve, so even the arrays are refused. The
    // second covers them and half of the work space for the normals, so it fails one step later.
    for (const std::int64_t left : {kMemoryReserve, arraysOnly}) {
        const MemoryLeft memory(left);
        Host("offer");
        EXPECT_THAT(NextMessages(), ElementsAre(kOutOfMemoryText)) << left;
        KillHost();
        StartHost();
        Host("call Max");
    }
    {
        // Here the scene is in place and it is the copy of the maps for the host that finds no
        // room.
        const MemoryLeft none(kMemoryReserve);
        Go();
        EXPECT_THAT(NextMessages(), ElementsAre("Error getting Material details ready"));
    }
    EXPECT_EQ(g_Scene.generation, scene);
    {
        // A host that sends its corner normals needs no room for them. An undo ring would not fit either.
        const MemoryLeft memory(arraysOnly);
        g_UseUndo = 0;
        KillHost();
        StartHost();
        ReceiveScene("SI");
    }
    EXPECT_NE(g_Scene.generation, scene);
    // The limit ended with the block above, so the same maps that were refused before can now be
    // sent.
    Go();
    EXPECT_THAT(Host("collect").toStdString(), testing::HasSubstr("colour"));
    EXPECT_THAT(user.messages, IsEmpty());
}

TEST_F(HostLinkTest, ASceneThatWouldThrowAwayPaintingIsTakenOnlyIfTheUserSaysSo) {
    ReceiveScene();
    QTest::mouseClick(&view, Qt::LeftButton);
    ASSERT_TRUE(frame.Document().IsModified());
    const auto scene = g_Scene.generation;
    // The host hears at once that its scene was taken, whatever the user answers later.
    Host("scene");
    ASSERT_TRUE(Eventually([&] { return !user.questions.isEmpty(); }));
    EXPECT_THAT(user.questions, ElementsAre(SaveQuestion("Untitled")));
    // The program gets 100 ms of events in which it could wrongly take the scene. With no save
    // answer queued, the old scene and its painting must remain.
    QTest::qWait(100);
    EXPECT_EQ(g_Scene.generation, scene);
    EXPECT_TRUE(frame.Document().IsModified());

    user.saveAnswers = {SaveAnswer::Discard};
    ReceiveScene();
    EXPECT_FALSE(frame.Document().IsModified());
    EXPECT_THAT(user.messages, IsEmpty());
}

TEST_F(HostLinkTest, ASceneWaitsUntilTheProgramIsNotBusy) {
    {
        const BusyScope stroke;
        // The host gets its answer although the program is busy. The scene is only put off, and is
        // taken once the scope has ended.
        Host("scene");
        QTest::qWait(100);
        EXPECT_FALSE(g_SceneLoaded);
    }
    EXPECT_TRUE(Eventually([] { return g_SceneLoaded; }));
}

TEST_F(HostLinkTest, ASecondInstanceLeavesTheLinkAlone) {
    // The second channel is made and destroyed while the program's own is listening. The new host
    // can connect afterwards only if that left the socket in place.
    KillHost();
    { const HostChannel second({}); }
    StartHost();
    ReceiveScene();
}

TEST(HostChannelTest, ASocketLeftByACrashIsReplaced) {
    sockaddr_un address{.sun_family = AF_UNIX};
    qstrncpy(address.sun_path, qPrintable(HostChannel::SocketPath()), sizeof address.sun_path);
    const int crashed = socket(AF_UNIX, SOCK_STREAM, 0);
    // Closing a bound socket doesn't remove its file, so the path stays occupied just as after a
    // crash.
    ASSERT_EQ(bind(crashed, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    close(crashed);

    std::uint64_t received = 0;
    const HostChannel channel([&](const HostMessage& message, const HostConnection&) { received = message.lParam; });
    QLocalSocket caller;
    caller.connectToServer(HostChannel::SocketPath());
    // The line consists of a name and two numbers, and the last number arrives as lParam.
    caller.write("Name 1 2\n");
    EXPECT_TRUE(Eventually([&] { return received == 2; }));

    // A line without an end cannot fill the memory.
    caller.write(QByteArray(1000, 'x'));
    // The 1000 bytes have no line end, and the channel answers them by closing the connection.
    EXPECT_TRUE(Eventually([&] { return caller.state() == QLocalSocket::UnconnectedState; }));
}
