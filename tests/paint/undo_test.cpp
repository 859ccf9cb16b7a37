/*
 * Paints on a small scene through the dab functions, steps the undo ring back and forth, and
 * compares whole copies of the image planes taken along the way. The dabs of a stroke are numbered
 * from 1: number 1 opens a new undo step and higher numbers join it. Records share a ring of fixed
 * size in which later ones push out the oldest, so several tests depend on how many dabs fit.
 * Scene and ring are global state, which the fixture sets up again for every test.
 */
#include "paint/undo.h"

#include <algorithm>
#include <climits>
#include <fstream>

#include "paint/clone_source.h"
#include "paint/dab_test.h"
#include "render/compositor.h"
#include "scene/preferences.h"
#include "support/memory_left.h"

using testing::ElementsAre;

namespace {

class UndoTest : public DabTest {
protected:
    UndoTest() {
        LoadBusyScene(50, 41);
        AllocateUndoRing();
    }

    static void Stroke(int dabs = 1, DabFunction makeDab = ApplyDab) {
        const QPoint path[] = {{25, 20}, {1, 2}, {49, 40}, {47, 3}, {27, 21}};
        // The path repeats after five dabs, while the dab number keeps rising from 1. Each call
        // therefore starts a new undo step.
        for (int dab = 0; dab < dabs; ++dab) makeDab(DabAt(path[dab % std::size(path)], dab + 1));
    }

    static void ExpectUndoneAndRedoneExactly(DabFunction makeDab) {
        const std::vector<CDIB> before = AllPlanes();
        Stroke(5, makeDab);
        const std::vector<CDIB> after = AllPlanes();
        // Without this check, dabs that changed nothing would pass the comparisons below.
        ASSERT_FALSE(after == before);
        UndoStep(UndoExtent::Stroke);
        EXPECT_TRUE(AllPlanes() == before);
        RedoStep();
        EXPECT_TRUE(AllPlanes() == after);
        EXPECT_FALSE(IsRedoAvailable());
    }

    // Each dab of another colour, so that every record makes a difference.
    static void PaintStroke(int dabs, std::vector<std::vector<CDIB>>* afterEachDab = nullptr) {
        for (int index = 1; index <= dabs; ++index) {
            g_PaintState.foreground = MakeColour(index, 0, 0, 99);
            ApplyDab(DabAt({25, 20}, index));
            // Entry i holds the planes after dab i + 1, so the last entry is the finished stroke.
            if (afterEachDab) afterEachDab->push_back(AllPlanes());
        }
    }
};

// The ring wraps several times on the way.
TEST_F(UndoTest, EveryByteComesBackForEveryPaintTypeAtEveryEdge) {
    for (int type = 1; type <= kPaintTypeCount; ++type) {
        SCOPED_TRACE(type);
        LoadBusyScene(50, 41);
        Paint().SpecialPaintNo = PaintType{type};
        ExpectUndoneAndRedoneExactly(ApplyDab);
    }
}

TEST_F(UndoTest, EveryByteComesBackForToolsThatHaveMapsAndFootprintsOfTheirOwn) {
    for (const MapType type : kMapTypes) Paint().MapFlag(type) = 0;
    GivePaintImages();
    g_CloneSource.Set(1, 5, 6);
    // The helper ends with a redo, so each tool starts on the picture the one before it left.
    for (const DabFunction makeDab : {DabErase, DabClone, DabTextureDecal}) ExpectUndoneAndRedoneExactly(makeDab);

    Paint().SpecialPaintNo = PaintType::BitmapPaint;
    Paint().XTiling = 2;
    for (const float scale : {1.0F, 3.3F, 12.0F}) {  // the last is larger than the map
        g_PaintState.bitmapPaintScale = scale;
        ExpectUndoneAndRedoneExactly(ApplyDab);
    }
}

TEST_F(UndoTest, UndoSingleTakesOneDabAndANewDabEndsRedo) {
    const std::vector<CDIB> before = AllPlanes();
    Stroke(2);
    const std::vector<CDIB> afterTwo = AllPlanes();
    // Number 3 continues the stroke of two dabs above, so undoing a single dab must stop at
    // afterTwo.
    ApplyDab(DabAt({10, 30}, 3));
    UndoStep(UndoExtent::SingleDab);
    EXPECT_TRUE(AllPlanes() == afterTwo);
    EXPECT_TRUE(IsRedoAvailable());

    Stroke();
    EXPECT_FALSE(IsRedoAvailable());
    UndoStep(UndoExtent::Stroke);
    EXPECT_TRUE(AllPlanes() == afterTwo);
    UndoStep(UndoExtent::Stroke);
    EXPECT_TRUE(AllPlanes() == before);
    EXPECT_FALSE(IsUndoAvailable());
    // One redo brings back both dabs of the first stroke, not just one.
    RedoStep();
    EXPECT_TRUE(AllPlanes() == afterTwo);
}

// A dab in the middle takes 31 x 31 x 12 bytes and two headers of 32, so 90 of them fit in a megabyte and 271 in three.
constexpr int kDabsInAMegabyte = (1 << 20) / (31 * 31 * 12 + 2 * 32);

constexpr char kStrokeTooLargeText[] =
    "This stroke cannot be undone: together with any strokes after it, it was larger than the undo buffer. A larger "
    "buffer can be set in Tools > Preferences > Undo Prefs.";

TEST_F(UndoTest, AStrokeLargerThanTheRingIsLeftWholeAndUndoSingleTakesBackItsNewestDabs) {
    // Three megabytes hold 271 dabs, enough for the 200 painted here; one megabyte holds 90, so
    // the stroke's first 110 are lost.
    for (const auto& [megabytes, fits] : {std::pair{3, true}, {1, false}}) {
        SCOPED_TRACE(megabytes);
        LoadBusyScene(50, 41);
        g_UndoBufferSize = megabytes;
        // A new size takes effect only through this call, so the size must be set first.
        AllocateUndoRing();
        user.messages.clear();
        const std::vector<CDIB> before = AllPlanes();
        std::vector<std::vector<CDIB>> afterEachDab;
        PaintStroke(200, &afterEachDab);

        UndoStep(UndoExtent::Stroke);
        EXPECT_TRUE(AllPlanes() == (fits ? before : afterEachDab.back()));
        EXPECT_EQ(IsRedoAvailable(), fits);
        EXPECT_EQ(IsUndoAvailable(), !fits);
        if (fits) {
            EXPECT_THAT(user.messages, ElementsAre());
            continue;
        }
        EXPECT_THAT(user.messages, ElementsAre(kStrokeTooLargeText));

        for (int dab = 1; dab <= kDabsInAMegabyte; ++dab) UndoStep(UndoExtent::SingleDab);
        // Taking 90 dabs off 200 leaves the picture after dab 110, which is entry 109.
        EXPECT_TRUE(AllPlanes() == afterEachDab[200 - kDabsInAMegabyte - 1]);
        EXPECT_FALSE(IsUndoAvailable());
        // All the single undos belonged to one stroke, so one redo brings them all back.
        RedoStep();
        EXPECT_TRUE(AllPlanes() == afterEachDab.back());
    }
}

// The second stroke fits, but pushes the start of the first out of the ring.
TEST_F(UndoTest, AStrokeWhoseStartWasPushedOutByALaterOneIsLeftWholeAndTheLaterOneCanStillBeRedone) {
    // One stroke of 60 fits in the 90 places, but two need 120, so the second pushes out the first
    // 30 dabs of the first.
    constexpr int kDabsEach = 60;
    std::vector<std::vector<CDIB>> afterEachDabOfTheFirst;
    PaintStroke(kDabsEach, &afterEachDabOfTheFirst);
    PaintStroke(kDabsEach);
    const std::vector<CDIB> afterBoth = AllPlanes();

    UndoStep(UndoExtent::Stroke);
    EXPECT_TRUE(AllPlanes() == afterEachDabOfTheFirst.back());
    EXPECT_THAT(user.messages, ElementsAre());
    UndoStep(UndoExtent::Stroke);
    EXPECT_TRUE(AllPlanes() == afterEachDabOfTheFirst.back());
    EXPECT_THAT(user.messages, ElementsAre(kStrokeTooLargeText));
    EXPECT_TRUE(IsUndoAvailable());
    // The refused undo above must leave the position in the ring alone, or this redo would not
    // reach the second stroke.
    RedoStep();
    EXPECT_TRUE(AllPlanes() == afterBoth);

    UndoStep(UndoExtent::Stroke);
    // 90 - 60 = 30 dabs of the first stroke are left. Taking them back gives the picture after its
    // dab 30, entry 29.
    const int keptOfTheFirst = kDabsInAMegabyte - kDabsEach;
    for (int dab = 1; dab <= keptOfTheFirst; ++dab) UndoStep(UndoExtent::SingleDab);
    EXPECT_TRUE(AllPlanes() == afterEachDabOfTheFirst[kDabsEach - keptOfTheFirst - 1]);
    EXPECT_FALSE(IsUndoAvailable());
}

TEST_F(UndoTest, ARecordLargerThanTheRingLeavesNothingToUndo) {
    LoadSquareScene(600, 600);
    Stroke();
    // The layer has 360,000 texels, so even three bytes for each would exceed the 1,048,576 bytes
    // of the ring. The record of the stroke before it is lost as well.
    RecordUndoRect(1, Canvas().LayerBounds(), kAllMaps);
    EXPECT_FALSE(IsUndoAvailable());
    UndoStep(UndoExtent::Stroke);
    EXPECT_FALSE(IsRedoAvailable());

    // The later records of that step fit, but it has no start to go back to.
    StartUndoStep();
    UndoCaptureDab(1, Canvas().LayerBounds(), kAllMaps);
    UndoCaptureDab(1, QRect(0, 0, 9, 9), kAllMaps);
    UndoStep(UndoExtent::Stroke);
    // This is the only message, so the earlier undo on an empty ring said nothing.
    EXPECT_THAT(user.messages, ElementsAre(kStrokeTooLargeText));
    EXPECT_FALSE(IsRedoAvailable());
    // The 9 x 9 record did fit, and can still be taken back by itself.
    UndoStep(UndoExtent::SingleDab);
    EXPECT_TRUE(IsRedoAvailable());
}

TEST_F(UndoTest, DabsBeyondTheBrushsNumberDoNotPushTheStrokeOutOfTheRing) {
    const std::vector<CDIB> before = AllPlanes();
    Brush().NumberOfDabs = 3;
    // At the size of a dab in the middle, 500 records would fill the ring more than five times.
    // Dabs numbered above 3 must not use it up, or the start of the stroke would be lost and its
    // undo refused.
    Stroke(500);
    UndoStep(UndoExtent::Stroke);
    EXPECT_TRUE(AllPlanes() == before);
}

TEST_F(UndoTest, AStrokeWhoseFirstDabDidNothingIsStillAStepOfItsOwn) {
    g_Scene.materials.emplace_back();
    MakePaintable(g_Scene.materials[2], 8, 8);
    for (const PaintType type : {PaintType::Inverse, PaintType::Smudge}) {
        Paint().SpecialPaintNo = PaintType::Default;
        Stroke();
        const std::vector<CDIB> afterFirstStroke = AllPlanes();
        Paint().SpecialPaintNo = type;
        // Dab 1 goes to the second material. It must open a step even if it records nothing, or
        // dabs 2 and 3 would join the stroke above and the undo would go back too far.
        ApplyDab(DabAt({4, 4}, 1, 2));
        ApplyDab(DabAt({20, 20}, 2));
        ApplyDab(DabAt({23, 20}, 3));
        UndoStep(UndoExtent::Stroke);
        EXPECT_TRUE(AllPlanes() == afterFirstStroke);
    }
}

TEST_F(UndoTest, AStrokeOverTwoMaterialsIsOneStep) {
    g_Scene.materials.emplace_back();
    MakePaintable(g_Scene.materials[2], 70, 9);
    const std::vector<CDIB> before = AllPlanes();
    // Odd dabs go to material 2 and even ones to material 1, so the step changes material at every
    // dab.
    for (int index = 1; index <= 4; ++index) ApplyDab(DabAt({10 * index, 4}, index, 1 + index % 2));
    UndoStep(UndoExtent::Stroke);
    EXPECT_TRUE(AllPlanes() == before);
}

TEST_F(UndoTest, RecordsFollowAMovedLayerAndStepOverADeletedOne) {
    const auto rearrange = [](MaterialRecord& material) {
        // A record that knew its layer only by position would now restore into the wrong one of
        // these two.
        material.layers[MapType::Colour].Exchange(2, 3);
        material.layers[MapType::Bump].Remove(3);
        AddLayer(material, MapType::Bump, 9, 9);
        CompositeLayers(material.LayerBounds(), material);
    };
    MaterialRecord unpainted = Canvas();
    rearrange(unpainted);
    Stroke();
    rearrange(Canvas());
    UndoStep(UndoExtent::Stroke);

    const std::vector<CDIB> undone = AllPlanes();
    // AllPlanes reads the scene, so the copy that was never painted is put there to be read in the
    // same way.
    Canvas() = unpainted;
    EXPECT_TRUE(undone == AllPlanes());
}

TEST_F(UndoTest, AnUndoThatRestoresNothingOffersNoRedo) {
    Stroke();
    // With the records of these layers forgotten, the step has nothing left to restore. The undo
    // still uses it up.
    for (LayerStack& stack : Canvas().layers) ForgetUndoOfLayer(stack.layerIds[3]);
    const std::vector<CDIB> painted = AllPlanes();
    UndoStep(UndoExtent::Stroke);
    EXPECT_TRUE(AllPlanes() == painted);
    EXPECT_FALSE(IsUndoAvailable());
    EXPECT_FALSE(IsRedoAvailable());
}

TEST_F(UndoTest, ARectangleWrapsRoundTheMapAndIsAStepOfItsOwn) {
    Stroke();
    CDIB& bump = Canvas().CurrentImage(MapType::Bump);
    const CDIB saved = bump;
    // Columns -2 to 1 wrap to 48, 49, 0 and 1 on a map 50 wide, and 500 rows cover its whole
    // height of 41. Only those four columns come back; the others keep the 7.
    RecordUndoRect(1, QRect(-2, 39, 4, 500), kAllMaps);
    bump.Fill(7);
    UndoStep(UndoExtent::Stroke);
    for (int y = 0; y < bump.height(); ++y) {
        for (int x = 0; x < bump.width(); ++x) ASSERT_EQ(*bump.Texel(x, y), x < 2 || x >= 48 ? *saved.Texel(x, y) : 7);
    }
    EXPECT_TRUE(IsUndoAvailable());
}

TEST_F(UndoTest, OnlyAChangeOfThePreferencesEmptiesTheRing) {
    Stroke();
    // These are the settings already in force, so the records stay.
    ChangeUndoPreferences(true, 1);
    EXPECT_TRUE(IsUndoAvailable());
    // Sizes below one megabyte are accepted too: each empties the ring, yet leaves one that
    // records the next stroke.
    for (const int megabytes : {2, 0, -1, INT_MIN}) {
        ChangeUndoPreferences(true, megabytes);
        EXPECT_FALSE(IsUndoAvailable());
        Stroke();
        EXPECT_TRUE(IsUndoAvailable());
    }
    ChangeUndoPreferences(false, 1);
    Stroke();
    EXPECT_FALSE(IsUndoAvailable());
    EXPECT_THAT(user.messages, ElementsAre());
}

TEST_F(UndoTest, ASizeThatCannotBeHadSwitchesUndoOff) {
    g_UndoBufferSize = INT_MAX;
    AllocateUndoRing();
    EXPECT_FALSE(g_UseUndo);
    // The failure above switched undo off. Asking for it again by way of the preferences fails
    // too, with a text of its own.
    ChangeUndoPreferences(true, INT_MAX);
    EXPECT_FALSE(g_UseUndo);
    EXPECT_THAT(user.messages, ElementsAre("Not enough memory for undo buffer.  Try a smaller size.",
                                           "Not enough memory for Undo Buffer, try a smaller size"));
}

// A file may ask for up to 4096 MB. The system would promise all of it, and end the program once painting filled it.
TEST_F(UndoTest, ARingIsMadeOnlyWhenItFitsInTheMemoryLeft) {
    constexpr std::int64_t kMegabyte = 1 << 20;
    // The limit is inclusive: beyond the reserve exactly 8 MB are left, so a ring of 8 fits and
    // one of 9 does not.
    const MemoryLeft left(kMemoryReserve + 8 * kMegabyte);
    for (const auto& [megabytes, fits] : {std::pair{8, true}, {9, false}, {3000, false}, {1, true}}) {
        SCOPED_TRACE(megabytes);
        // A size that does not fit clears this flag, so it is set again for each case.
        g_UseUndo = true;
        g_UndoBufferSize = megabytes;
        AllocateUndoRing();
        EXPECT_EQ(g_UseUndo != 0, fits);
        Stroke();
        EXPECT_EQ(IsUndoAvailable(), fits);
    }
    ChangeUndoPreferences(true, 9);
    EXPECT_FALSE(g_UseUndo);
    ChangeUndoPreferences(true, 8);
    EXPECT_TRUE(g_UseUndo);
    const char* const kOnLoad = "Not enough memory for undo buffer.  Try a smaller size.";
    EXPECT_THAT(user.messages, ElementsAre(kOnLoad, kOnLoad, "Not enough memory for Undo Buffer, try a smaller size"));
}

// In kilobytes.
std::int64_t ResidentMemory() {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        // The second read replaces the label with the number that follows it. Zero is returned if
        // the label is not found.
        if (word == "VmRSS:" && status >> word) return std::stoll(word);
    }
    return 0;
}

// Whatever is measured against the memory left after the ring, a layer added or an image loaded, must find the
// ring's share gone, though no record has filled it yet.
TEST_F(UndoTest, TheRingsMemoryIsHeldFromTheStart) {
    // The fixture's own ring must not count in the first measurement, or the growth would look too
    // small.
    ForgetUndoRing();
    const std::int64_t before = ResidentMemory();
    g_UndoBufferSize = 32;
    AllocateUndoRing();
    // 32 << 10 is 32,768 kilobytes, or 32 MB. Pages that are reserved but untouched are not
    // resident, so reserving alone would not reach it.
    EXPECT_GE(ResidentMemory() - before, 32 << 10);
}

}  // namespace
