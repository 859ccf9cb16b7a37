/*
 * Checks the built-in entry 0 of both tables and what rebuilding it resets.
 */
#include "library/paint_state.h"

#include "support/program_test.h"

namespace {

using BuiltInEntries = ProgramTest;

TEST_F(BuiltInEntries, BrushHeadIsAConeThatEndsThirteenPixelsOut) {
    // Each case is row, column and coverage. Coverage is 255 less 255 / 13 for each pixel of
    // distance from (15, 15), cut to a whole number: (11, 18) is 5 away, so 255 - 98.1 gives 156.
    const std::array<int, 3> cases[] = {{15, 15, 255}, {15, 16, 235}, {16, 15, 235}, {14, 14, 227}, {11, 18, 156},
                                        {15, 27, 19},  {15, 28, 0},   {3, 10, 0},    {0, 0, 0},     {30, 30, 0}};
    for (const auto [row, column, coverage] : cases) {
        EXPECT_EQ(g_PaintState.brushes[0].BrushHead[row * kBrushHeadSide + column], coverage) << row << ", " << column;
    }
}

TEST_F(BuiltInEntries, RebuildingThemResetsTheColoursButNotTheFillMode) {
    g_PaintState.foreground = 0;
    g_PaintState.fillTolerance = 1;
    g_PaintState.fillMode = FillMode::Border;
    // Rebuilding restores the name and Dirtiness but leaves the notes alone.
    g_PaintState.paints[0] = {.Notes = "kept", .Dirtiness = 9};
    InitDefaultLibraryEntries(g_PaintState.brushes[0], g_PaintState.paints[0]);
    EXPECT_EQ(g_PaintState.foreground, 0xFFFFFFFF);
    EXPECT_EQ(g_PaintState.fillTolerance, 32);
    EXPECT_EQ(g_PaintState.fillMode, FillMode::Border);
    EXPECT_EQ(g_PaintState.paints[0], (PaintRecord{.Name = "<Default Paint>", .Notes = "kept"}));
}

}  // namespace
