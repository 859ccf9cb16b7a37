/*
 * Turns the imported maps of each material into layer stacks of one common size. LayerProducer
 * measures the maps, asks the user when their sizes differ or when there are none, and BuildStacks
 * then makes a composite for each map type, with a base layer where a map was loaded. The helpers
 * below only return false; LayerProducer reports lack of memory, and ProduceLayers clears the
 * images of all materials after a failure or a cancelled question.
 */
#include "formats/layer_production.h"

#include <algorithm>
#include <utility>

#include "formats/map_placement.h"
#include "platform/prompts.h"

namespace {

// Grows `size`, which starts as 0 by 0, to hold the slot's map. True when the map differs from those before it.
bool GrowToMapSize(const MapSlot& slot, QSize& size) {
    if (!slot.mapLoaded()) return false;
    const QSize mapSize = slot.mapImage.Bounds().size();
    // Compared with the size grown so far, not with the previous map. Maps of 256 by 128 and 128
    // by 256 differ and give 256 by 256.
    const bool differs = !size.isNull() && size != mapSize;
    size = size.expandedTo(mapSize);
    return differs;
}

void FillWithColour(CDIB& image, std::uint32_t colour) {
    for (int x = 0; x < image.width(); ++x) {
        // The lowest byte of the colour goes to the first channel: 0x332211 is stored as 0x11,
        // 0x22, 0x33. The image must have three bytes per texel.
        for (int channel = 0; channel < 3; ++channel) image.Texel(x, 0)[channel] = colour >> 8 * channel & 0xFF;
    }
    // Only the first row is computed; the others copy it whole, padding included.
    for (int y = 1; y < image.height(); ++y) std::copy_n(image.Row(0), image.Stride(), image.Row(y));
}

// The base layer starts as an opaque copy of the composite.
bool AddBaseLayer(MaterialRecord& material, MapType type) {
    CDIB image;
    CDIB alpha;
    // Both planes are made before the stack is touched, so a failure adds no half layer.
    if (!image.CreateCopyOf(material.Composite(type)) || !alpha.Create8Grey(image.width(), image.height()))
        return false;
    alpha.Fill(kOpaque);
    material.layers[type].Append(std::move(image), std::move(alpha), MapInfo(type).baseLayerName);
    material.currentLayer[type] = kBaseLayer;
    return true;
}

bool BuildStacks(MaterialRecord& material, const TexturemapSizeChoice& layout) {
    material.paintable = true;
    material.layerWidth = layout.size.width();
    material.layerHeight = layout.size.height();
    for (const MapType type : kMapImageOrder) {
        CDIB composite;
        if (!composite.Create(material.layerWidth, material.layerHeight, MapInfo(type).bitsPerPixel)) return false;
        composite.Fill(MapInfo(type).neutralValue);
        // The composite has to be the first layer in the stack: Composite is used just below, and
        // AddBaseLayer copies from it.
        material.layers[type].Append(std::move(composite), {}, kCompositeLayerName);

        MapSlot& slot = material.Slot(type);
        if (!slot.mapLoaded()) continue;
        if (!PlaceMap(slot.mapImage, layout.placements[type], material.Composite(type))) return false;
        // Frees the imported image before the base layer is allocated, which keeps the peak of
        // memory lower.
        slot.mapImage = {};
        if (!AddBaseLayer(material, type)) return false;
    }
    return true;
}

bool GenerateColourMap(MaterialRecord& material, QSize size) {
    if (!BuildStacks(material, {.size = size})) return false;
    // Must precede AddBaseLayer, which copies the composite as it is at that moment. The other map
    // types keep their neutral composite without a base layer.
    FillWithColour(material.Composite(MapType::Colour), material.colour);
    return AddBaseLayer(material, MapType::Colour);
}

void DiscardImages(MaterialRecord& material) {
    material.paintable = false;
    material.layers = {};
    material.currentLayer = {};
    for (MapSlot& slot : material.mapSlots) slot.mapImage = {};
}

// Takes one material after another, and proposes for each what the user answered for the one before.
class LayerProducer {
public:
    explicit LayerProducer(LayerQuestions& questions) : questions_(questions) {}

    bool Produce(MaterialRecord& material) {
        QSize size(0, 0);
        bool differs = false;
        // The operator does not stop at the first difference, so every slot still adds to the
        // size.
        for (const MapType type : kMapSlotOrder) differs |= GrowToMapSize(material.Slot(type), size);

        if (size.isNull()) return ProduceWithoutMaps(material);
        if (!differs) return Build(material, {.size = size});

        // Proposes the largest width and the largest height found, which need not belong to the
        // same map.
        const auto choice = questions_.AskTexturemapSize(material, {size, lastPlacements_});
        if (!choice) return false;
        lastPlacements_ = choice->placements;
        return Build(material, *choice);
    }

private:
    static bool Reported(bool built) {
        if (!built) ReportOutOfMemory();
        return built;
    }

    static bool Build(MaterialRecord& material, const TexturemapSizeChoice& layout) {
        return Reported(BuildStacks(material, layout));
    }

    bool ProduceWithoutMaps(MaterialRecord& material) {
        const auto choice = questions_.AskBitmapTexture(material, {.size = lastGeneratedSize_});
        if (!choice) return false;
        lastGeneratedSize_ = choice->size;
        // Declining is an answer, not a failure: the material stays without layers and the next
        // one is taken.
        if (!choice->generate) return true;
        return Reported(GenerateColourMap(material, choice->size));
    }

    LayerQuestions& questions_;
    QSize lastGeneratedSize_ = BitmapTextureChoice().size;
    PerMap<MapPlacement> lastPlacements_;
};

}  // namespace

bool ProduceLayers(SceneData& scene, LayerQuestions& questions) {
    ShowStatus("Producing paint layers...");
    LayerProducer producer(questions);
    for (int material = 1; material <= scene.materialCount; ++material) {
        if (producer.Produce(scene.materials[material])) continue;
        // Also clears the materials that were already finished, so no scene is left with only some
        // of its layers.
        std::ranges::for_each(scene.materials, DiscardImages);
        return false;
    }
    return true;
}
