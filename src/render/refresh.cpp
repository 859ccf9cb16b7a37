/*
 * Carries a changed rectangle of texels to the 2D views and to the pixels of the last frame. A
 * rectangle is cut to the map and noted in two lists, one for the layer views and one for the
 * frame, which ShowPendingChanges empties at once unless a hold is counted. For the frame, an
 * index leads from texels to the fragments that show them; these are shaded again, and the box
 * round their pixels goes to the listener. The lists and the hold count are shared by all callers.
 */
#include "render/refresh.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "render/compositor.h"
#include "render/last_frame.h"
#include "render/shading.h"
#include "render/texel_wrap.h"
#include "render/view_listener.h"

namespace {

// A rectangle that lies inside the material's maps.
struct Change {
    int material;
    QRect texels;
};

// Changes that are still to be shown. Neighbours are joined, but not ones far apart, such as the two ends of a stroke
// that crosses the map's edge.
class PendingChanges {
public:
    void Add(int material, const QRect& texels) {
        if (!g_Scene.IsPaintable(material)) return;
        for (const QRect& piece : WrapIntoMap(texels, g_Scene.materials[material].LayerBounds().size())) {
            Join({material, piece});
        }
    }

    // Leaves out what a change of scene has made meaningless.
    std::vector<Change> Take() {
        // The scene may have changed while a hold delayed the list. A rectangle beyond the present
        // map would lead to texels that do not exist.
        std::erase_if(changes_, [](const Change& change) {
            return !g_Scene.IsPaintable(change.material) ||
                   !g_Scene.materials[change.material].LayerBounds().contains(change.texels);
        });
        return std::exchange(changes_, {});
    }

private:
    static bool AreWorthJoining(const Change& one, const Change& other) {
        const auto area = [](const QRect& rect) { return rect.width() * rect.height(); };
        // Joined when the common box covers no more than the two apart. Two 10 by 10 squares side
        // by side give 200 <= 200 and join; with one column between them it is 210 > 200, and they
        // stay apart.
        return one.material == other.material &&
               area(one.texels | other.texels) <= area(one.texels) + area(other.texels);
    }

    void Join(Change change) {
        // Going backwards, an erase moves just the entries already looked at, so i stays right.
        // The change grows with each join, and the entries after it are compared with the grown
        // box.
        for (std::size_t i = changes_.size(); i-- > 0;) {
            if (!AreWorthJoining(changes_[i], change)) continue;
            change.texels |= changes_[i].texels;
            changes_.erase(changes_.begin() + static_cast<std::ptrdiff_t>(i));
        }
        changes_.push_back(change);
    }

    std::vector<Change> changes_;
};

int g_HoldCount = 0;
PendingChanges g_ForLayerViews;
PendingChanges g_ForFrame;

// There must be at least one.
QRect BoxOfPixels(Fragments fragments, const CDIB& frameBuffer) {
    const std::uint32_t stride = frameBuffer.Stride();
    const auto rowOf = [=](const Fragment& at) { return static_cast<int>(at.pixel / stride); };
    const auto columnOf = [=](const Fragment& at) { return static_cast<int>(at.pixel % stride) / kBytesPerPixel; };
    // Pixels are byte offsets, row by row, so the smallest lies in the top row and the largest in
    // the bottom one. Columns do not follow that order and need the loop.
    const auto [top, bottom] = std::ranges::minmax(fragments, {}, &Fragment::pixel);
    int left = columnOf(top);
    int right = left;
    for (const Fragment& at : fragments) {
        left = std::min(left, columnOf(at));
        right = std::max(right, columnOf(at));
    }
    return {QPoint(left, rowOf(top)), QPoint(right, rowOf(bottom))};
}

// Returns the box round the pixels that it rewrote, or nothing when the frame could not be refreshed.
std::optional<QRect> ShadeAgain(const Change& change) {
    // An empty box, unlike nullopt, counts as success: this frame shows no paint that could be out
    // of date.
    if (!g_LastFrame.ShowsPaintOf(g_Scene)) return QRect();
    const MaterialRecord& material = g_Scene.materials[change.material];
    const FrameStyle& style = g_LastFrame.style();
    const FragmentIndex* index = g_LastFrame.FragmentsOf(g_Scene, change.material);
    if (!index) return std::nullopt;

    // A bump texel also sets the slope of the texels in the next column and the next row.
    const int reach = style.level == RenderLevel::SmoothBumped ? 1 : 0;
    QRect pixels;
    // Growing comes before wrapping: in a map 256 wide, a change of column 255 becomes 255 to 256,
    // which yields columns 255 and 0.
    for (const QRect& piece : WrapIntoMap(change.texels.adjusted(0, 0, reach, reach), material.LayerBounds().size())) {
        index->ForEachWithin(change.material, piece, [&](Fragments fragments) {
            ShadeFragments(fragments, material, style, g_Scene.frameBuffer);
            pixels |= BoxOfPixels(fragments, g_Scene.frameBuffer);
        });
    }
    return pixels;
}

void ShowPendingChanges() {
    if (g_HoldCount > 0) return;
    for (const Change& change : g_ForLayerViews.Take()) {
        if (g_ViewListener) g_ViewListener->OnTexelsChanged(change.material, change.texels);
    }
    QRect pixels;
    bool refreshed = true;
    for (const Change& change : g_ForFrame.Take()) {
        // Shaded before the flag is tested, so one failure does not keep the remaining changes
        // from the frame buffer.
        const std::optional<QRect> shaded = ShadeAgain(change);
        refreshed = refreshed && shaded;
        pixels |= shaded.value_or(QRect());
    }
    if (!g_ViewListener) return;
    if (!refreshed) return g_ViewListener->OnFrameOutOfDate();
    if (!pixels.isEmpty()) g_ViewListener->OnPixelsChanged(pixels);
}

}  // namespace

void ShowTexelChange(int material, const QRect& texels) {
    if (!g_Scene.IsPaintable(material)) return;
    // Comes first because shading reads the composites, and without a hold the calls below shade
    // at once.
    CompositeLayers(texels, g_Scene.materials[material]);
    InvalidateLayerViews(material, texels);
    RefreshTexelRect3D(material, texels);
}

void InvalidateLayerViews(int material, const QRect& texels) {
    g_ForLayerViews.Add(material, texels);
    ShowPendingChanges();
}

void RefreshTexelRect3D(int material, const QRect& texels) {
    g_ForFrame.Add(material, texels);
    ShowPendingChanges();
}

bool PrepareTexelChange(int material) {
    return !g_LastFrame.ShowsPaintOf(g_Scene) || !g_Scene.IsPaintable(material) ||
           g_LastFrame.FragmentsOf(g_Scene, material) != nullptr;
}

RefreshHold::RefreshHold() {
    ++g_HoldCount;
}

RefreshHold::~RefreshHold() {
    // Lowered first, or ShowPendingChanges would still see this hold and return.
    --g_HoldCount;
    ShowPendingChanges();
}
