// The fragments that show in a frame, filed by the texel that they show. Painting finds there exactly the pixels that
// it must shade again, however the faces are mapped and however many there are.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include <QRect>

#include "render/buckets.h"
#include "render/fragment.h"
#include "scene/scene.h"

class FragmentIndex {
public:
    // Rasterises once more the frame that the scene's frame buffer holds, which was drawn in this style. It grows with
    // the frame and the maps: false, with nothing built and its memory given back, when it would not fit in the memory
    // left. The frame is left as it was either way.
    [[nodiscard]] bool Build(SceneRecord& scene, const FrameStyle& style);
    // Keeps the memory: getting it anew would take longer than the rest of Build.
    void Clear();

    // False until built, and when the material's maps have changed size since.
    bool Covers(int material, QSize mapSize) const;

    // Hands `visit`, in batches, the fragments that show texels of the rectangle, which lies inside the maps.
    void ForEachWithin(int material, const QRect& texels, const std::function<void(Fragments)>& visit) const;

private:
    // The square tiles into which the maps of one material are cut. Those of all materials are numbered together.
    struct Tiling {
        QSize mapSize;
        std::uint32_t firstTile;
        int tilesAcross;

        std::uint32_t TileAt(int column, int row) const;
    };

    // Fragments that follow one another and show the same tile.
    struct Run {
        std::uint32_t tile;
        std::uint32_t first;
        std::uint32_t count;
    };

    // Fails with std::bad_alloc when the runs would not fit in the memory left.
    void Append(const Tiling& tiling, Fragments fragments);
    void Release();

    std::vector<Tiling> tilings_;  // for each material
    std::vector<Fragment> fragments_;
    std::vector<Run> runs_;
    Buckets<std::uint32_t> runsOfTile_;
};
