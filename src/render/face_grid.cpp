/*
 * Finds the faces whose screen box holds a pixel without looking at them all. The constructor
 * files each drawn face under one key, which KeyOfBox makes from the size and corner of its box;
 * ForEachAround then visits the few cells of each grid where such a box could start. Boxes are
 * worked out anew from the scene, so its faces must still project as they did.
 */
#include "render/face_grid.h"

#include <algorithm>
#include <bit>

#include "render/screen_face.h"

namespace {

constexpr int kFinestCellBits = 3;

}  // namespace

FaceGrid::FaceGrid(const SceneRecord& scene) : view_(scene.frameBuffer.Bounds().size()) {
    int keyCount = 0;
    // Ends with the first grid of a single cell, which takes the largest box: a view of 800 by 600
    // gets cells of 8 up to 1024 pixels.
    for (int cellBits = kFinestCellBits, cellCount = 0; cellCount != 1; ++cellBits) {
        const int columns = (view_.width() >> cellBits) + 1;
        cellCount = columns * ((view_.height() >> cellBits) + 1);
        grids_.push_back({cellBits, columns, keyCount});
        keyCount += cellCount;
    }
    cells_ = Buckets<Entry>(keyCount, [&](auto add) {
        ForEachDrawn(scene, [&](Entry entry) { add(KeyOfBox(ScreenFace(scene, entry.face).Box()), entry); });
    });
}

void FaceGrid::ForEachAround(const SceneRecord& scene, QPoint pixel, const Visit& visit) const {
    const QPoint inView = Clamped(pixel);
    for (const Grid& grid : grids_) {
        const int lastColumn = inView.x() >> grid.cellBits;
        const int lastRow = inView.y() >> grid.cellBits;
        // Within the view a box reaches less than one cell of its grid, so it starts in the
        // pixel's own cell or the one before.
        for (int row = std::max(lastRow - 1, 0); row <= lastRow; ++row) {
            for (int column = std::max(lastColumn - 1, 0); column <= lastColumn; ++column) {
                for (const Entry entry : cells_[grid.KeyOf(column, row)]) {
                    if (ScreenFace(scene, entry.face).Box().contains(pixel)) visit(entry);
                }
            }
        }
    }
}

void FaceGrid::ForEachAroundWithoutGrid(const SceneRecord& scene, QPoint pixel, const Visit& visit) {
    ForEachDrawn(scene, [&](Entry entry) {
        if (ScreenFace(scene, entry.face).Box().contains(pixel)) visit(entry);
    });
}

void FaceGrid::ForEachDrawn(const SceneRecord& scene, const Visit& visit) {
    for (int object = 0; object < std::ssize(scene.objects); ++object) {
        for (int face = scene.objects[object].firstFace; face < EndFaceOf(scene.objects[object]); ++face) {
            if (scene.faceDrawn[face]) visit({object, face});
        }
    }
}

QPoint FaceGrid::Clamped(QPoint pixel) const {
    return {std::clamp(pixel.x(), 0, view_.width()), std::clamp(pixel.y(), 0, view_.height())};
}

int FaceGrid::KeyOfBox(const QRect& box) const {
    const QPoint corner = Clamped(box.topLeft());
    const QPoint reach = Clamped(box.bottomRight()) - corner;
    // A reach of 7 picks cells of 8 pixels, 8 picks 16, and 20 picks 32, as 20 >> 3 is 2, which is
    // two bits wide.
    const Grid& grid = grids_[std::bit_width(static_cast<unsigned>(std::max(reach.x(), reach.y())) >> kFinestCellBits)];
    return grid.KeyOf(corner.x() >> grid.cellBits, corner.y() >> grid.cellBits);
}
