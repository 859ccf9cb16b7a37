#include "render/fragment_index.h"

#include <algorithm>
#include <span>

#include "platform/memory.h"
#include "platform/system_memory.h"
#include "render/scene_raster.h"

namespace {

constexpr int kTileSide = 32;
constexpr std::size_t kBatchSize = 4096;

int TilesAlong(int texels) {
    return (texels + kTileSide - 1) / kTileSide;
}

}  // namespace

bool FragmentIndex::Build(SceneRecord& scene, const FrameStyle& style) {
    Clear();
    std::uint32_t tileCount = 0;
    for (const MaterialRecord& material : scene.materials) {
        const QSize mapSize = material.paintable ? material.LayerBounds().size() : QSize(0, 0);
        tilings_.push_back({mapSize, tileCount, TilesAlong(mapSize.width())});
        tileCount += TilesAlong(mapSize.width()) * TilesAlong(mapSize.height());
    }

    // At most one fragment of each pixel that shows a face passes again, below. Room for them all is made first, so
    // that a lack of it is found before the frame's depths are touched.
    CDIB& frame = scene.frameBuffer;
    const std::span depths(frame.zBuffer(), static_cast<std::size_t>(frame.width()) * frame.height());
    const std::size_t shown = depths.size() - static_cast<std::size_t>(std::ranges::count(depths, kEmptyDepth));
    const bool reserved = TryAllocate([&] {
        if (shown > fragments_.capacity()) RequireAvailableMemory(static_cast<std::int64_t>(shown * sizeof(Fragment)));
        fragments_.reserve(shown);
    });

    // With every depth moved one step back, only the face that won a pixel passes again, and restores the depth: of
    // several that are equally near it is the first, as it was in the frame. So once begun, the raster runs to its
    // end whatever becomes of the runs.
    bool fits = reserved;
    if (reserved) {
        for (std::int16_t& depth : depths) depth = static_cast<std::int16_t>(depth - (depth != kEmptyDepth));
        RasteriseScene(scene, style, [&](int material, Fragments fragments) {
            if (fits && scene.IsPaintable(material)) fits = TryAllocate([&] { Append(tilings_[material], fragments); });
        });
    }
    const auto listRuns = [&](auto add) {
        for (std::uint32_t run = 0; run < runs_.size(); ++run) add(runs_[run].tile, run);
    };
    fits = fits && TryAllocate([&] { runsOfTile_ = Buckets<std::uint32_t>(tileCount, listRuns); });
    if (!fits) Release();
    return fits;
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
    // A few texels of a map seen up close can show in most of the frame, so the batches have a size of their own.
    std::vector<Fragment> batch;
    batch.reserve(kBatchSize);
    const auto handOn = [&] {
        if (!batch.empty()) visit(batch);
        batch.clear();
    };
    for (int row = texels.top() - texels.top() % kTileSide; row <= texels.bottom(); row += kTileSide) {
        for (auto tile = tiling.TileAt(texels.left(), row); tile <= tiling.TileAt(texels.right(), row); ++tile) {
            for (const std::uint32_t run : runsOfTile_[tile]) {
                for (const Fragment& at : Fragments(fragments_).subspan(runs_[run].first, runs_[run].count)) {
                    if (!isInside(at)) continue;
                    batch.push_back(at);
                    if (batch.size() == kBatchSize) handOn();
                }
            }
        }
        handOn();
    }
}

std::uint32_t FragmentIndex::Tiling::TileAt(int column, int row) const {
    return firstTile + row / kTileSide * tilesAcross + column / kTileSide;
}

void FragmentIndex::Append(const Tiling& tiling, Fragments fragments) {
    auto position = static_cast<std::uint32_t>(fragments_.size());
    for (const Fragment& fragment : fragments) {
        const std::uint32_t tile = tiling.TileAt(fragment.column, fragment.row);
        if (runs_.empty() || runs_.back().tile != tile) {
            RequireRoomForOneMore(runs_);
            runs_.push_back({tile, position, 0});
        }
        ++runs_.back().count;
        ++position;
    }
    // Build made room for them all, but should it have been short, this too checks what it takes.
    const std::size_t count = fragments_.size() + fragments.size();
    if (count > fragments_.capacity()) RequireAvailableMemory(static_cast<std::int64_t>(2 * count * sizeof(Fragment)));
    fragments_.insert(fragments_.end(), fragments.begin(), fragments.end());
}

void FragmentIndex::Release() {
    *this = FragmentIndex();
}
