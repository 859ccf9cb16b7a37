/*
 * Turns the paint state and the scene into trees of InfoItem, which hold only texts and icon names
 * and know nothing of widgets. DescribeBranch picks the function for a branch, and that function
 * builds a root and returns it by value. The functions only read the state, so a tree is a
 * snapshot that has to be built again after a change. Settings that are off or zero are mostly
 * left out instead of being listed.
 */
#include "app/floating/info_tree.h"

#include "library/paint_state.h"
#include "paint/types/paint_type_table.h"
#include "scene/scene.h"

namespace {

// In each branch a box marks a topic and a dot a detail.
constexpr char kPaintTopic[] = "box-cyan";
constexpr char kPaintDetail[] = "dot-teal";
constexpr char kBrushTopic[] = "box-magenta";
constexpr char kBrushDetail[] = "dot-purple";
constexpr char kMaterialTopic[] = "box-yellow";
constexpr char kMaterialDetail[] = "dot-olive";
constexpr char kEraserDetail[] = "dot-grey";
constexpr char kSceneIcon[] = "sphere";

// Characters of an object's name that the tree shows.
constexpr int kShownObjectName = 16;

// Numbered("Dirt: ", 5) gives "Dirt: 5".
QString Numbered(const char* label, int value) {
    return label + QString::number(value);
}

QString MapName(MapType type) {
    return type == MapType::SelfIllum ? "Self-Illum" : MapInfo(type).name;
}

InfoItem DescribePaint(const PaintRecord& paint) {
    InfoItem root{paint.Name, "paint"};

    // This reference is good only until root gets its next child, which may move the children in
    // memory, so the area's details are added first.
    InfoItem& area = root.Add("AOE", kPaintTopic);
    switch (paint.WashHighlight) {
    case WashMode::Normal: area.Add("Normal", kPaintDetail); break;
    case WashMode::Wash: area.Add(Numbered("Wash: ", paint.AOELevel), kPaintDetail); break;
    case WashMode::Highlight: area.Add(Numbered("Highlight: ", paint.AOELevel), kPaintDetail); break;
    }

    // The heading tells a bitmap paint from a plain one; the maps below it are found in the same
    // way for both.
    InfoItem& maps = root.Add(paint.BitmapPaint ? "Bitmap Paint" : "Map Types", kPaintTopic);
    for (const MapType type : kMapTypes) {
        if (paint.Paints(type)) maps.Add(MapName(type), kPaintDetail);
    }
    // Only bitmap paints get an alpha line, and when both flags are set the alpha bitmap is the
    // one named.
    if (paint.BitmapPaint && (paint.UseAlphaBitMap || paint.AlphaFromTopLeft)) {
        maps.Add(paint.UseAlphaBitMap ? "Alpha: Bitmap" : "Alpha: Pixel", kPaintDetail);
    }

    if (paint.Dirtiness > 0) root.Add(Numbered("Dirt: ", paint.Dirtiness), kPaintTopic);
    if (paint.Wetness) root.Add("Wet", kPaintTopic);
    // A null result means that the number is not in the table. Then, as for the default type, no
    // line is added.
    const PaintTypeInfo* type = FindPaintType(paint.SpecialPaintNo);
    if (type && paint.SpecialPaintNo != PaintType::Default) root.Add(QString("Special: ") + type->name, kPaintTopic);
    return root;
}

InfoItem DescribeDabs(const BrushRecord& brush) {
    InfoItem dabs{"Dab Info", kBrushTopic};
    // Zero or less stands for no limit.
    dabs.Add(brush.NumberOfDabs > 0 ? Numbered("No. Dabs: ", brush.NumberOfDabs) : "No. Dabs: infinite", kBrushDetail);

    InfoItem& spacing = dabs.Add("Dab Spacing", kBrushTopic);
    const int mode = static_cast<int>(brush.DabSpacing);
    // The names are indexed by the mode's number, so they must follow the enumerators' order. The
    // check keeps a mode outside the table from reading past its ends; the heading then has no
    // name under it.
    if (mode >= 0 && mode < std::ssize(kDabSpacingNames)) spacing.Add(kDabSpacingNames[mode], kBrushDetail);
    // Relies on the order of the enumerators: only modes that come after Natural show X and Y
    // distances.
    if (brush.DabSpacing > DabSpacingMode::Natural) {
        spacing.Add(Numbered("X: ", brush.XSpacing), kBrushDetail);
        spacing.Add(Numbered("Y: ", brush.YSpacing), kBrushDetail);
    }
    return dabs;
}

InfoItem DescribeHead(const BrushRecord& brush) {
    // The shape, size, feathering and angle are listed for defined brushes only; for others the
    // heading is all there is.
    if (brush.Brush_Type != BrushType::Defined) return {"Bitmap Head", kBrushTopic};

    InfoItem head{"Bristle Head", kBrushTopic};
    QString shape = "Shape: ";
    if (brush.Brush_Shape == BrushShape::Circle) shape += "Circle";
    if (brush.Brush_Shape == BrushShape::Rectangle) shape += "Rect.";
    head.Add(shape, kBrushDetail);
    head.Add(Numbered("X: ", brush.X_Size), kBrushDetail);
    head.Add(Numbered("Y: ", brush.Y_Size), kBrushDetail);
    if (brush.Feathering > 0) head.Add(Numbered("Feather: ", brush.Feathering), kBrushDetail);
    if (brush.Rotation > 0) head.Add(Numbered("Angle: ", brush.Rotation), kBrushDetail);
    return head;
}

InfoItem DescribeBrush(const BrushRecord& brush) {
    // The two finished subtrees are handed over as the first children, and the optional lines
    // follow them.
    InfoItem root{brush.Name, "brush", {DescribeDabs(brush), DescribeHead(brush)}};
    // 1 is up and 2 is down; with other values the brush gets no bump line.
    if (brush.Bump == 1) root.Add("Bump: up", kBrushTopic);
    if (brush.Bump == 2) root.Add("Bump: down", kBrushTopic);
    if (brush.AutoRepeat) root.Add("Auto Repeat", kBrushTopic);
    if (brush.TimeToFade > 0) root.Add(Numbered("Fade Time: ", brush.TimeToFade), kBrushTopic);
    return root;
}

InfoItem DescribeEraser(const MapFlags& maps) {
    InfoItem root{"Eraser", "eraser"};
    for (const MapType type : kMapTypes) {
        if (maps[type]) root.Add(MapName(type), kEraserDetail);
    }
    return root;
}

InfoItem DescribeMaterials(const SceneData& scene) {
    InfoItem root{"Materials", kSceneIcon};
    // Starts at 1, so the material at index 0 is never listed. With one entry or none the branch
    // has no children.
    for (int index = 1; index < std::ssize(scene.materials); ++index) {
        const MaterialRecord& material = scene.materials[index];
        InfoItem& item = root.Add(material.name, kMaterialTopic);
        if (!material.paintable) item.Add("Untextured", kMaterialDetail);
        for (const MapType type : kMapTypes) {
            const LayerStack& stack = material.layers[type];
            // A map without a base layer gets no line at all, and the subtraction below is never
            // reached for it.
            if (!stack.HasBaseLayer()) continue;
            // The layers are not told apart: the map gets layerCount() - kBaseLayer equal
            // children, and none when the two are the same.
            item.Add(MapName(type), kMaterialDetail)
                .children.assign(stack.layerCount() - kBaseLayer, {"Layer", "layers"});
        }
    }
    return root;
}

InfoItem DescribeObjects(const SceneData& scene) {
    InfoItem root{"Objects", kSceneIcon};
    // A name of 20 characters shows its first 16, so different objects can look alike in the tree.
    for (const ObjectRecord& object : scene.objects) root.Add(object.name.left(kShownObjectName), kSceneIcon);
    return root;
}

}  // namespace

InfoItem DescribeBranch(InfoTreeKind kind) {
    switch (kind) {
    case InfoTreeKind::Paint: return DescribePaint(g_PaintState.currentPaint());
    case InfoTreeKind::Brush: return DescribeBrush(g_PaintState.currentBrush());
    case InfoTreeKind::Eraser: return DescribeEraser(g_PaintState.eraserMaps);
    case InfoTreeKind::Materials: return DescribeMaterials(g_Scene);
    // Leaves the switch for the return below, which gives the function a result on every path.
    case InfoTreeKind::Objects: break;
    }
    return DescribeObjects(g_Scene);
}
