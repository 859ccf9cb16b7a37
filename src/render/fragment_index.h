// The fragments that show in a frame, filed by the texel that they show. Painting finds there exactly the pixels that
// it must shade again, however the faces are mapped and however many there are.
#pragma once

#include <vector>

#include <QRect>

#include "render/buckets.h"
#include "render/fragment.h"
#include "scene/scene.h"

class FragmentIndex {
public:
    // Rasterises once more the frame that the scene's frame buffer holds, which was drawn in this style.
    FragmentIndex(SceneRecord& scene, const FrameStyle& style);

    // The size that the material's maps had then.
    QSize MapSize(int material) const { return materials_[material].mapSize; }

    // Calls `visit` with the fragments that show texels of the rectangle, which lies inside the material's maps.
    template <class Visit>
    void ForEachWithin(int material, const QRect& texels, Visit visit) const {
        const MaterialTiles& filed = materials_[material];
        std::vector<Fragment> inside;
        for (int tileRow = texels.top() / kTileSide; tileRow <= texels.bottom() / kTileSide; ++tileRow) {
            for (int tileColumn = texels.left() / kTileSide; tileColumn <= texels.right() / kTileSide; ++tileColumn) {
                inside.clear();
                for (const Fragment& fragment : filed.tiles[filed.KeyOf(tileColumn, tileRow)]) {
                    if (fragment.column >= texels.left() && fragment.column <= texels.right() &&
                        fragment.row >= texels.top() && fragment.row <= texels.bottom()) {
                        inside.push_back(fragment);
                    }
                }
                visit(Fragments(inside));
            }
        }
    }

private:
    static constexpr int kTileSide = 32;

    struct MaterialTiles {
        QSize mapSize;
        Buckets<Fragment> tiles;

        static std::size_t TilesAlong(int texels) { return (texels + kTileSide - 1) / kTileSide; }
        std::size_t KeyOf(int tileColumn, int tileRow) const {
            return tileRow * TilesAlong(mapSize.width()) + tileColumn;
        }
    };

    std::vector<MaterialTiles> materials_;
};
