// The faces that a frame textured, filed by where they lie on the screen.
#pragma once

#include <compare>
#include <functional>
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

    using Visit = std::function<void(Entry)>;

    // Grows with the faces drawn, so it fails with std::bad_alloc, as a failed allocation does, when it would not fit
    // in the memory left.
    explicit FaceGrid(const SceneRecord& scene);

    // Hands `visit` the faces whose screen box holds the pixel, each once, in no particular order.
    void ForEachAround(const SceneRecord& scene, QPoint pixel, const Visit& visit) const;

    // The same without a grid, looking at every face that the frame drew.
    static void ForEachAroundWithoutGrid(const SceneRecord& scene, QPoint pixel, const Visit& visit);

private:
    struct Grid {
        int cellBits;  // a cell is 1 << cellBits pixels wide and high
        int columns;
        int firstKey;

        int KeyOf(int column, int row) const { return firstKey + row * columns + column; }
    };

    static void ForEachDrawn(const SceneRecord& scene, const Visit& visit);

    // What lies outside the view is filed at its edge.
    QPoint Clamped(QPoint pixel) const;
    int KeyOfBox(const QRect& box) const;

    QSize view_;
    std::vector<Grid> grids_;
    Buckets<Entry> cells_;
};
