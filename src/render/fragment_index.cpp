#include "render/fragment_index.h"

#include <algorithm>
#include <iterator>
#include <span>

#include "render/scene_raster.h"

namespace {

constexpr int kTileSide = 32;

int TilesAlong(int texels) {
    return (texels + kTileSide - 1) / kTileSide;
}

}  // namespace

void FragmentIndex::Build(SceneRecord& scene, const FrameStyle& style) {
    Clear();
    std::uint32_t tileCount = 0;
    for (const MaterialRecord& material : scene.materials) {
        const QSize mapSize = material.paintable ? material.LayerBounds().size() : QSize(0, 0);
        tilings_.push_back({mapSize, tileCount, TilesAlong(mapSize.width())});
        tileCount += TilesAlong(mapSize.width()) * TilesAlong(mapSize.height());
    }

    // With every depth moved one step back, only the face that won a pixel passes again, and restores the depth: of
    // several that are equally near it is the first, as it was in the frame.
    CDIB& frame = scene.frameBuffer;
    const std::span depths(frame.zBuffer(), static_cast<std::size_t>(frame.width()) * frame.height());
    for (std::int16_t& depth : depths) depth = static_cast<std::int16_t>(depth - (depth != kEmptyDepth));
    fragments_.reserve(depths.size());
    RasteriseScene(scene, style, [&](int material, Fragments fragments) {
        if (scene.IsPaintable(material)) Append(tilings_[material], fragments);
    });

    runsOfTile_ = Buckets<std::uint32_t>(tileCount, [&](auto add) {
        for (std::uint32_t run = 0; run < runs_.size(); ++run) add(runs_[run].tile, run);
    });
}

void FragmentIndex::Clear() {
    tilings_.clear();
    fragments_.clear();
    runs_.clear();
}

bool FragmentIndex::Covers(int material, QSize mapSize) const {
    return material < std::ssize(tilings_) && tilings_[material].mapSize == mapSize;
}

void FragmentIndex::ForEachWithin(int material, const QRect& texels,
                                  const std::function<void(Fragments)>& visit) const {
    const auto isInside = [&](const Fragment& at) {
        return at.column >= texels.left() && at.column <= texels.right() && at.row >= texels.top() &&
               at.row <= texels.bottom();
    };
    const Tiling& tiling = tilings_[material];
    std::vector<Fragment> batch;
    for (int row = texels.top() - texels.top() % kTileSide; row <= texels.bottom(); row += kTileSide) {
        batch.clear();
        for (auto tile = tiling.TileAt(texels.left(), row); tile <= tiling.TileAt(texels.right(), row); ++tile) {
            for (const std::uint32_t run : runsOfTile_[tile]) {
                std::ranges::copy_if(Fragments(fragments_).subspan(runs_[run].first, runs_[run].count),
                                     std::back_inserter(batch), isInside);
            }
        }
        if (!batch.empty()) visit(batch);
    }
}

std::uint32_t FragmentIndex::Tiling::TileAt(int column, int row) const {
    return firstTile + row / kTileSide * tilesAcross + column / kTileSide;
}

void FragmentIndex::Append(const Tiling& tiling, Fragments fragments) {
    auto position = static_cast<std::uint32_t>(fragments_.size());
    for (const Fragment& fragment : fragments) {
        const std::uint32_t tile = tiling.TileAt(fragment.column, fragment.row);
        if (runs_.empty() || runs_.back().tile != tile) runs_.push_back({tile, position, 0});
        ++runs_.back().count;
        ++position;
    }
    fragments_.insert(fragments_.end(), fragments.begin(), fragments.end());
}
