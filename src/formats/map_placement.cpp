/*
 * Fills a layer from a texture map in one of three ways: resampled to the layer's size, repeated
 * from the corner at 0, 0, or laid once in the middle. The last two share CopyMap, which clips
 * each copy and converts its rows between grey and 24-bit texels where the depths differ.
 */
#include "formats/map_placement.h"

#include <algorithm>

#include "scene/dib_files.h"

namespace {

void CopyTexels(const std::uint8_t* from, int fromBytes, std::uint8_t* to, int toBytes, int count) {
    if (fromBytes == toBytes) {
        std::copy_n(from, count * toBytes, to);
        return;
    }
    for (int texel = 0; texel < count; ++texel, from += fromBytes, to += toBytes) {
        // Grey to colour repeats the one byte in each channel; colour to grey stores one computed
        // value.
        std::fill_n(to, toBytes, fromBytes == 1 ? *from : GreyOfTexel(from));
    }
}

// One copy of the map with its first texel at `corner`, clipped to the layer.
void CopyMap(const CDIB& map, QPoint corner, CDIB& layer) {
    // A map 300 wide centred on a layer 200 wide has its corner at -50, so the clipped area starts
    // at 0 and reads from texel 50.
    const QRect area = map.Bounds().translated(corner) & layer.Bounds();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        CopyTexels(map.Texel(area.left() - corner.x(), y - corner.y()), map.BytesPerTexel(),
                   layer.Texel(area.left(), y), layer.BytesPerTexel(), area.width());
    }
}

bool StretchMap(const CDIB& map, CDIB& layer) {
    const ImageResult stretched = ImgResample(ImgFromBitmap(map), layer.Bounds().size(), Resampling::AreaAverage);
    return ImgGetDib(stretched.picture, layer.bitsPerPixel(), layer);
}

void TileMap(const CDIB& map, CDIB& layer) {
    for (int y = 0; y < layer.height(); y += map.height()) {
        for (int x = 0; x < layer.width(); x += map.width()) CopyMap(map, {x, y}, layer);
    }
}

}  // namespace

bool PlaceMap(const CDIB& map, MapPlacement placement, CDIB& layer) {
    if (placement == MapPlacement::Scale && map.Bounds() != layer.Bounds()) return StretchMap(map, layer);
    if (placement == MapPlacement::Tile) {
        TileMap(map, layer);
    } else {
        // A Scale request whose sizes already match ends here too, with the corner at 0, and is
        // copied without resampling.
        CopyMap(map, {layer.width() / 2 - map.width() / 2, layer.height() / 2 - map.height() / 2}, layer);
    }
    return true;
}
