#include "render/fragment_index.h"

#include <algorithm>
#include <deque>

#include "render/scene_raster.h"

FragmentIndex::FragmentIndex(SceneRecord& scene, const FrameStyle& style) : materials_(scene.materials.size()) {
    // Against depths one step behind the frame's, only the face that won a pixel passes: the first that is so near.
    const CDIB& frame = scene.frameBuffer;
    std::vector<std::int16_t> depths(frame.zBuffer(), frame.zBuffer() + std::ptrdiff_t{frame.width()} * frame.height());
    for (std::int16_t& depth : depths) depth = static_cast<std::int16_t>(depth - (depth != kEmptyDepth));

    std::vector<std::deque<Fragment>> visible(materials_.size());
    RasteriseScene(scene, style, depths.data(), [&](int material, Fragments fragments) {
        if (scene.IsPaintable(material))
            visible[material].insert(visible[material].end(), fragments.begin(), fragments.end());
    });

    for (std::size_t material = 0; material < materials_.size(); ++material) {
        if (!scene.materials[material].paintable) continue;
        MaterialTiles& filed = materials_[material];
        filed.mapSize = scene.materials[material].LayerBounds().size();
        const std::size_t tileCount =
            filed.TilesAlong(filed.mapSize.width()) * filed.TilesAlong(filed.mapSize.height());
        filed.tiles = Buckets<Fragment>(tileCount, [&](auto add) {
            for (const Fragment& fragment : visible[material]) {
                add(filed.KeyOf(fragment.column / kTileSide, fragment.row / kTileSide), fragment);
            }
        });
    }
}
