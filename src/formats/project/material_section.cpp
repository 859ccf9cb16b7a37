/*
 * Lays out a material record in templates that both the reader and the writer run through, so the
 * order of the calls is the order of the bytes. Reading then checks the layer fields and gives a
 * paintable material its empty layers, which the later reading of layer names and image files
 * counts on.
 */
#include "formats/project/material_section.h"

#include "platform/paths.h"

namespace {

// MaterialRecordSize must give exactly what TransferMaterial and TransferMapSlot move, because the
// length of a file is checked by it and the buffer of a save is estimated by it. A field added to
// the record changes this constant too.
constexpr int kSizeWithoutSlots = 51;
constexpr int kShortNameSize = 14;
constexpr int kShortSlotPadding = 4;
// After each of a slot's two names come a gap, a flag, and another gap.
constexpr int kGapBeforeFlag = 24;
constexpr int kGapAfterFlag = 7;

constexpr int NameSize(SlotLayout layout) {
    return layout == SlotLayout::LongNames ? kMaxMapNameBytes + 1 : kShortNameSize;
}

constexpr int PaddingSize(SlotLayout layout) {
    return layout == SlotLayout::LongNames ? 0 : kShortSlotPadding;
}

void TransferMapSlot(auto& archive, auto& slot, SlotLayout layout) {
    archive.Field(slot.mapName, NameSize(layout));
    archive.Reserved(kGapBeforeFlag + 1 + kGapAfterFlag);  // its flag means "loaded", which no saved map is
    archive.Field(slot.maskName, NameSize(layout));
    archive.Reserved(kGapBeforeFlag);
    archive.Values(slot.maskFlag);
    archive.Reserved(kGapAfterFlag + PaddingSize(layout));
}

void TransferMaterial(auto& archive, auto& material, PerMap<std::int8_t>& layerCounts, SlotLayout layout) {
    archive.Field(material.name, kMaxMaterialNameBytes + 1);
    // When reading, the second copy of transparency and selfIllumPercent further down replaces the
    // first.
    archive.Values(material.colour, material.shininessAndStrength, material.transparency, material.selfIllumPercent);
    // The format has these two twice.
    archive.Values(material.transparency, material.selfIllumPercent);
    archive.Values(material.shading, material.twoSided, material.selfIllumFlag, material.layerWidth,
                   material.layerHeight);
    for (auto& slot : material.mapSlots) TransferMapSlot(archive, slot, layout);
    archive.template ValueAs<std::uint8_t>(material.paintable);
    for (auto& layer : material.currentLayer) archive.template ValueAs<std::int8_t>(layer);
    archive.template ValueAs<std::uint8_t>(material.renderLayerOnObject);
    for (std::int8_t& count : layerCounts) archive.Values(count);
}

bool AddEmptyLayers(MaterialRecord& material, const PerMap<std::int8_t>& layerCounts) {
    for (const MapType type : kMapTypes) {
        const int count = layerCounts[type];
        const LayerIndex current = material.currentLayer[type];
        // The current layer must be below the count: with 3 layers, 2 is the last that passes.
        if (count > kMaxLayers || current < kCompositeLayer || current >= count) return false;
        // The number of layers is settled here, since TransferLayerNames reads one string for each
        // name that a stack already has.
        for (LayerIndex layer = 0; layer < count; ++layer) material.layers[type].Append({}, {}, {});
    }
    return CDIB::IsValidSize(material.layerWidth, material.layerHeight);
}

// Where there are no layers, the fields that describe them can hold anything.
void ClearLayerFields(MaterialRecord& material) {
    material.paintable = false;
    material.layerWidth = 0;
    material.layerHeight = 0;
    material.currentLayer = {};
    material.renderLayerOnObject = false;
}

}  // namespace

int MaterialRecordSize(SlotLayout layout) {
    // With short names a slot takes 2 * (14 + 24 + 1 + 7) + 4 = 96 bytes; the padding comes once,
    // after the second name.
    const int slotSize = 2 * (NameSize(layout) + kGapBeforeFlag + 1 + kGapAfterFlag) + PaddingSize(layout);
    return kSizeWithoutSlots + kMapSlotCount * slotSize;
}

void WriteMaterials(ArchiveWriter& out, const SceneData& scene) {
    for (const MaterialRecord& material : scene.materials) {
        PerMap<std::int8_t> layerCounts;
        for (const MapType type : kMapTypes) {
            layerCounts[type] = static_cast<std::int8_t>(material.layers[type].layerCount());
        }
        TransferMaterial(out, material, layerCounts, SlotLayout::LongNames);
    }
}

void ReadMaterials(ArchiveReader& in, SlotLayout layout, SceneData& scene) {
    for (MaterialRecord& material : scene.materials) {
        PerMap<std::int8_t> layerCounts;
        TransferMaterial(in, material, layerCounts, layout);
        for (MapSlot& slot : material.mapSlots) slot.mapName = FileNameOf(slot.mapName);

        // Layer files are numbered from material 1, so the first record gets no layers, whatever
        // it says.
        const bool isDefault = &material == &scene.materials.front();
        if (isDefault || !material.paintable) {
            ClearLayerFields(material);
        } else if (!AddEmptyLayers(material, layerCounts)) {
            // The remaining records stay unread. ReadContents finds the failure when it asks the
            // reader at its end.
            return in.Fail();
        }
    }
}
