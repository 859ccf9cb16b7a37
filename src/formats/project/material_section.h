// The material records of a project, and the names of their layers.
#pragma once

#include "formats/project/archive.h"
#include "scene/scene.h"

// A map slot has room for two names, and these are the sizes that versions of the format have given them.
enum class SlotLayout { ShortNames, LongNames };

int MaterialRecordSize(SlotLayout layout);

void WriteMaterials(ArchiveWriter& out, const SceneData& scene);
// A paintable material gets its layers with empty images. A size, count or current layer out of range fails the reader.
void ReadMaterials(ArchiveReader& in, SlotLayout layout, SceneData& scene);

void TransferLayerNames(auto& archive, auto& scene) {
    for (auto& material : scene.materials) {
        for (auto& stack : material.layers) {
            for (auto& name : stack.layerNames) archive.String(name);
        }
    }
}
