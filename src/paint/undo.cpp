#include "paint/undo.h"

#include <algorithm>
#include <utility>

#include "paint/undo_ring.h"
#include "platform/prompts.h"
#include "platform/system_memory.h"
#include "render/refresh.h"
#include "render/view_listener.h"
#include "scene/preferences.h"
#include "scene/scene.h"
#include "scene/texture_position.h"

namespace {

constexpr std::size_t kMegabyte = 1 << 20;
constexpr char kStrokeTooLargeText[] =
    "This stroke cannot be undone: together with any strokes after it, it was larger than the undo buffer. A larger "
    "buffer can be set in Tools > Preferences > Undo Prefs.";
// A larger size comes from a damaged file. The system might promise that much and fail only when it is used.
constexpr int kMaxRingMegabytes = 4096;

UndoRing g_UndoRing;
bool g_NextRecordStartsStep = true;

// False, with undo switched off, when there is no memory for it. The old ring is gone before the new one is measured
// against what is left beside the scene.
bool ReplaceRing() {
    ForgetUndoRing();
    if (!g_UseUndo) return true;
    const std::size_t bytes = std::max(g_UndoBufferSize, 1) * kMegabyte;
    g_UseUndo = g_UndoBufferSize <= kMaxRingMegabytes && !ExceedsAvailableMemory(static_cast<std::int64_t>(bytes)) &&
                g_UndoRing.Allocate(bytes);
    return g_UseUndo;
}

// Gathers what an undo or a redo changes, so that texels under many dabs are composited and drawn once.
class ChangedTexels {
public:
    ChangedTexels() = default;
    ~ChangedTexels() { Show(); }
    Q_DISABLE_COPY_MOVE(ChangedTexels)

    void Add(const UndoRing::Exchange& exchange) {
        if (!exchange.changedTexels) return;
        if (exchange.header.material != material_) Show();
        material_ = exchange.header.material;
        texels_ |= exchange.header.Texels();
    }
    bool IsEmpty() const { return texels_.isEmpty(); }

private:
    void Show() {
        if (!IsEmpty()) ShowTexelChange(material_, std::exchange(texels_, {}));
    }

    RefreshHold hold_;
    int material_ = 0;
    QRect texels_;
};

}  // namespace

void AllocateUndoRing() {
    if (!ReplaceRing()) TellUser("Not enough memory for undo buffer.  Try a smaller size.", "Memory allocation error.");
}

void ForgetUndoRing() {
    g_UndoRing = {};
    StartUndoStep();
}

void ForgetUndoOfLayer(LayerId layer) {
    g_UndoRing.ForgetLayer(layer);
}

void ChangeUndoPreferences(bool useUndo, int megabytes) {
    if (useUndo == (g_UseUndo != 0) && megabytes == g_UndoBufferSize) return;
    g_UseUndo = useUndo;
    g_UndoBufferSize = megabytes;
    if (!ReplaceRing()) TellUser("Not enough memory for Undo Buffer, try a smaller size");
}

void RecordUndoRect(int material, const QRect& texels, MapFlags maps) {
    StartUndoStep();
    UndoCaptureDab(material, texels, maps);
    StartUndoStep();
}

void StartUndoStep() {
    g_NextRecordStartsStep = true;
}

void UndoCaptureDab(int material, const QRect& texels, MapFlags maps) {
    if (!texels.isEmpty()) NotePaintingChanged();
    if (!g_UseUndo || !g_UndoRing.IsAllocated() || !g_Scene.IsPaintable(material)) return;
    const MaterialRecord& record = g_Scene.materials[material];

    // No texel may be saved twice: swapping it twice would put the wrong state back.
    UndoRecordHeader header = {
        .material = static_cast<std::uint16_t>(material),
        .strokeStart = std::exchange(g_NextRecordStartsStep, false),
        .left = static_cast<std::uint16_t>(WrapIndex(texels.left(), record.layerWidth)),
        .top = static_cast<std::uint16_t>(WrapIndex(texels.top(), record.layerHeight)),
        .columns = static_cast<std::uint16_t>(std::clamp(texels.width(), 0, record.layerWidth)),
        .rows = static_cast<std::uint16_t>(std::clamp(texels.height(), 0, record.layerHeight)),
    };
    for (const MapType type : kMapTypes) {
        if (maps[type] && record.HasCurrentLayer(type))
            header.layers[type] = record.layers[type].layerIds[record.currentLayer[type]];
    }
    g_UndoRing.Append(header);
}

bool IsUndoAvailable() {
    return g_UndoRing.CanUndo();
}

bool IsRedoAvailable() {
    return g_UndoRing.CanRedo();
}

void UndoStep(UndoExtent extent) {
    // Taking back only the part of a stroke that the ring still holds would leave a picture that never was, so the
    // stroke stays as it is, and so does what could be redone.
    if (extent == UndoExtent::Stroke && g_UndoRing.CanUndo() && !g_UndoRing.HoldsStartOfStep())
        return TellUser(kStrokeTooLargeText);
    const bool couldRedo = g_UndoRing.CanRedo();
    ChangedTexels changed;
    while (g_UndoRing.CanUndo()) {
        const UndoRing::Exchange undone = g_UndoRing.UndoRecord();
        changed.Add(undone);
        if (extent == UndoExtent::SingleDab || undone.header.strokeStart) break;
    }
    if (changed.IsEmpty() && !couldRedo) g_UndoRing.DropRedoRecords();
    if (!changed.IsEmpty()) NotePaintingChanged();
    StartUndoStep();
}

void RedoStep() {
    ChangedTexels changed;
    while (g_UndoRing.CanRedo()) {
        changed.Add(g_UndoRing.RedoRecord());
        if (g_UndoRing.CanRedo() && g_UndoRing.NextToRedo().strokeStart) break;
    }
    if (!changed.IsEmpty()) NotePaintingChanged();
    StartUndoStep();
}
