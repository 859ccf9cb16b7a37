// The faces that a frame textured, filed by where they lie on the screen.
#pragma once

#include <compare>
#include <vector>

#include <QPoint>
#include <QSize>

#include "render/buckets.h"
#include "scene/scene.h"

// A pile of grids over the view, each with cells twice as wide as the one before. A face is filed once: in the finest
// grid whose cells are as large as it is, under the cell of its top left corner.
class FaceGrid {
public:
    struct Entry {
        int object;
        int face;

        auto operator<=>(const Entry&) const = default;
    };

    explicit FaceGrid(const SceneRecord& scene);

    // The faces whose screen box holds the pixel, in the order in which they are drawn.
    std::vector<Entry> FacesAround(const SceneRecord& scene, QPoint pixel) const;

private:
    struct Grid {
        int cellBits;  // a cell is 1 << cellBits pixels wide and high
        int columns;
        int firstKey;

        int KeyOf(int column, int row) const { return firstKey + row * columns + column; }
    };

    // What lies outside the view is filed at its edge.
    QPoint Clamped(QPoint pixel) const;
    int KeyOfBox(const QRect& box) const;

    QSize view_;
    std::vector<Grid> grids_;
    Buckets<Entry> cells_;
};
