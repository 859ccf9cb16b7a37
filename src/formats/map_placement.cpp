#include "formats/map_placement.h"

#include <algorithm>
#include <vector>

namespace {

void CopyTexels(const std::uint8_t* from, int fromBytes, std::uint8_t* to, int toBytes, int count) {
    if (fromBytes == toBytes) {
        std::copy_n(from, count * toBytes, to);
        return;
    }
    for (int texel = 0; texel < count; ++texel, from += fromBytes, to += toBytes) {
        std::fill_n(to, toBytes, fromBytes == 1 ? *from : GreyOfTexel(from));
    }
}

// One copy of the map with its first texel at `corner`, clipped to the layer.
void CopyMap(const CDIB& map, QPoint corner, CDIB& layer) {
    const QRect area = map.Bounds().translated(corner) & layer.Bounds();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        CopyTexels(map.Texel(area.left() - corner.x(), y - corner.y()), map.BytesPerTexel(),
                   layer.Texel(area.left(), y), layer.BytesPerTexel(), area.width());
    }
}

// Calls `add(source, weight)` for each of `sourceSize` texels that the `index`-th of `targetSize` texels covers. The
// weights are the overlaps, and add up to sourceSize.
template <class Add>
void ForEachCovered(int index, int targetSize, int sourceSize, Add add) {
    const int start = index * sourceSize;
    const int end = start + sourceSize;
    for (int source = start / targetSize; source * targetSize < end; ++source) {
        add(source, std::min(end, (source + 1) * targetSize) - std::max(start, source * targetSize));
    }
}

// Each texel becomes the mean of the part of the map that it covers.
void StretchMap(const CDIB& map, CDIB& layer) {
    const int channels = map.BytesPerTexel();
    const std::int64_t totalWeight = std::int64_t{map.width()} * map.height();
    std::vector<int> columnSums(static_cast<std::size_t>(map.width()) * channels);
    std::vector<std::uint8_t> row(static_cast<std::size_t>(layer.width()) * channels);
    for (int y = 0; y < layer.height(); ++y) {
        std::ranges::fill(columnSums, 0);
        ForEachCovered(y, layer.height(), map.height(), [&](int source, int weight) {
            const std::uint8_t* value = map.Row(source);
            for (int& sum : columnSums) sum += weight * *value++;
        });
        for (int x = 0; x < layer.width(); ++x) {
            for (int channel = 0; channel < channels; ++channel) {
                std::int64_t sum = totalWeight / 2;
                ForEachCovered(x, layer.width(), map.width(), [&](int source, std::int64_t weight) {
                    sum += weight * columnSums[source * channels + channel];
                });
                row[x * channels + channel] = static_cast<std::uint8_t>(sum / totalWeight);
            }
        }
        CopyTexels(row.data(), channels, layer.Row(y), layer.BytesPerTexel(), layer.width());
    }
}

void TileMap(const CDIB& map, CDIB& layer) {
    for (int y = 0; y < layer.height(); y += map.height()) {
        for (int x = 0; x < layer.width(); x += map.width()) CopyMap(map, {x, y}, layer);
    }
}

}  // namespace

void PlaceMap(const CDIB& map, MapPlacement placement, CDIB& layer) {
    if (map.Bounds() == layer.Bounds()) return CopyMap(map, {0, 0}, layer);
    switch (placement) {
    case MapPlacement::Scale: return StretchMap(map, layer);
    case MapPlacement::Tile: return TileMap(map, layer);
    case MapPlacement::Decal:
        return CopyMap(map, {layer.width() / 2 - map.width() / 2, layer.height() / 2 - map.height() / 2}, layer);
    }
}
