/*
 * Flattens stacks of layers into composite images, a short stretch of a row at a time.
 * ForEachStrip wraps a rectangle into the map and cuts it up; each Strip starts from a background
 * value, has layers blended onto it from the bottom up in its own buffer, and is then stored in
 * the target. A material shows either all its layers or one alone in the colour composite, and
 * both CompositeLayers and CompositeHoveringRun ask ShowsOneLayer which, so that a run matches its
 * surroundings.
 */
#include "render/compositor.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "render/texel_wrap.h"
#include "scene/texture_position.h"

namespace {

// A short stretch of one row, on which layers are piled up while it stays in the processor's cache.
class Strip {
public:
    static constexpr int kMaxLength = 2048;

    Strip(QPoint start, int length, MapType type, std::uint8_t background)
        : start_(start), length_(length), bytesPerTexel_(MapInfo(type).bitsPerPixel / 8) {
        std::fill_n(bytes_.begin(), ByteCount(), background);
    }

    void Blend(const std::uint8_t* values, const std::uint8_t* alphas) {
        // With an alpha for every byte, colour is blended by the same loop as grey, many bytes at a time.
        Bytes tripled;
        if (bytesPerTexel_ == 3) {
            Triple(alphas, tripled);
            alphas = tripled.data();
        }
        const int count = ByteCount();
        // An alpha of 255 gives the value itself, and 127 the halfway point: 100 over 200 gives
        // (200 * 128 + 100 * 128) >> 8 = 150.
        for (int i = 0; i < count; ++i) bytes_[i] = BlendOver(bytes_[i], values[i], alphas[i]);
    }

    // Both ends are included, and nothing happens when `first` lies beyond `last`, as it does
    // above a current layer that is the topmost.
    void BlendLayers(const LayerStack& stack, LayerIndex first, LayerIndex last) {
        for (LayerIndex layer = first; layer <= last; ++layer) {
            Blend(stack.images[layer].Texel(start_.x(), start_.y()), stack.alphas[layer].Texel(start_.x(), start_.y()));
        }
    }

    // Grey is widened for a colour image.
    void Store(CDIB& image) const {
        std::uint8_t* target = image.Texel(start_.x(), start_.y());
        if (image.BytesPerTexel() == bytesPerTexel_) {
            std::copy_n(bytes_.begin(), ByteCount(), target);
        } else {
            Bytes tripled;
            Triple(bytes_.data(), tripled);
            std::copy_n(tripled.begin(), 3 * length_, target);
        }
    }

private:
    using Bytes = std::array<std::uint8_t, 3 * kMaxLength + 1>;  // Triple writes one byte too many

    int ByteCount() const { return length_ * bytesPerTexel_; }

    // Each value is written as four equal bytes, the fourth of which the next pass overwrites: 10
    // and 20 leave 10 10 10 20 20 20 and a spare 20.
    void Triple(const std::uint8_t* single, Bytes& tripled) const {
        const int length = length_;
        for (int i = 0; i < length; ++i) {
            const std::uint32_t fourTimes = single[i] * 0x01010101U;
            std::memcpy(&tripled[3 * i], &fourTimes, sizeof fourTimes);
        }
    }

    QPoint start_;
    int length_;
    int bytesPerTexel_;
    Bytes bytes_;
};

// Calls visit(start, length) for strips that cover the rectangle.
template <class Visit>
void ForEachStrip(const QRect& texels, const MaterialRecord& material, Visit visit) {
    for (const QRect& piece : WrapIntoMap(texels, material.LayerBounds().size())) {
        for (int y = piece.top(); y <= piece.bottom(); ++y) {
            // right() is the last column itself, hence the + 1: a piece 5000 texels wide gives
            // strips of 2048, 2048 and 904.
            for (int x = piece.left(); x <= piece.right(); x += Strip::kMaxLength) {
                visit(QPoint(x, y), std::min(Strip::kMaxLength, piece.right() + 1 - x));
            }
        }
    }
}

void CompositeStackOver(const QRect& texels, const MaterialRecord& material, MapType type, CDIB& target) {
    const LayerStack& stack = material.layers[type];
    ForEachStrip(texels, material, [&](QPoint start, int length) {
        Strip strip(start, length, type, MapInfo(type).compositeStart);
        strip.BlendLayers(stack, kBaseLayer, stack.layerCount() - 1);
        // The strip has read all its layers by now, so the target may be one of the stack's own
        // images.
        strip.Store(target);
    });
}

bool ShowsOneLayer(const MaterialRecord& material) {
    return material.renderLayerOnObject && material.HasCurrentLayer(material.renderLayerType);
}

}  // namespace

void CompositeLayers(const QRect& texels, MaterialRecord& material) {
    if (!material.paintable) return;
    if (ShowsOneLayer(material)) {
        CompositeRenderLayerOnObject(texels, material);
        return;
    }
    for (const MapType type : kMapTypes) CompositeStackOver(texels, material, type, material.Composite(type));
}

void CompositeRenderLayerOnObject(const QRect& texels, MaterialRecord& material) {
    const MapType shownType = material.renderLayerType;
    const LayerIndex shownLayer = material.currentLayer[shownType];
    ForEachStrip(texels, material, [&](QPoint start, int length) {
        Strip shown(start, length, shownType, 0);
        shown.BlendLayers(material.layers[shownType], shownLayer, shownLayer);
        shown.Store(material.Composite(MapType::Colour));
        for (const MapType type : kMapTypes) {
            // The shown type's own composite becomes 0 too, unless it is the colour one.
            if (type != MapType::Colour) Strip(start, length, type, 0).Store(material.Composite(type));
        }
    });
}

void CompositeStack(const MaterialRecord& material, MapType type, CDIB& target) {
    CompositeStackOver(material.LayerBounds(), material, type, target);
}

void CompositeHoveringRun(const HoveringRun& run, MaterialRecord& material, MapType type) {
    const bool alone = ShowsOneLayer(material);
    // While one layer is shown, the other types have nothing on view that a run could change.
    if (!material.paintable || (alone && type != material.renderLayerType)) return;

    const LayerStack& stack = material.layers[type];
    const LayerIndex current = material.currentLayer[type];
    const std::size_t bytesPerTexel = MapInfo(type).bitsPerPixel / 8;
    QPoint start(WrapIndex(run.start.x(), material.layerWidth), WrapIndex(run.start.y(), material.layerHeight));
    // A run that passes the right edge goes on at column 0 of the same row: 30 texels from column
    // 500 of a map 512 wide are done as 12 and then 18.
    for (std::size_t done = 0; done < run.alphas.size();) {
        const int room = std::min(Strip::kMaxLength, material.layerWidth - start.x());
        const int length = static_cast<int>(std::min<std::size_t>(room, run.alphas.size() - done));
        Strip strip(start, length, type, alone ? 0 : MapInfo(type).compositeStart);
        strip.BlendLayers(stack, alone ? current : kBaseLayer, current);
        // The values take bytesPerTexel bytes for a texel but the alphas one, so only the first
        // offset is scaled.
        strip.Blend(&run.values[done * bytesPerTexel], &run.alphas[done]);
        if (!alone) strip.BlendLayers(stack, current + 1, stack.layerCount() - 1);
        strip.Store(material.Composite(alone ? MapType::Colour : type));
        done += length;
        start.rx() = (start.x() + length) % material.layerWidth;
    }
}
