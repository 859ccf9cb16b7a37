// Paints one stroke of every paint type, each on a ground that shows what it does, and saves them as a labelled sheet.
//
// Usage: paint_types_sheet docs/images/paint-types.png
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>

#include "library/paint_state.h"
#include "paint/brush_mask.h"
#include "paint/dab.h"
#include "paint/types/paint_type_table.h"
#include "render/compositor.h"
#include "scene/scene.h"

namespace {

constexpr QSize kSwatch(232, 116);
constexpr int kColumns = 5;
constexpr int kGap = 16;
constexpr int kLabelHeight = 26;
// Slot 0 of the materials stays an empty record.
constexpr int kMaterial = 1;

// Colours are written as alpha, red, green, blue; these are opaque.
constexpr QRgb kPaper = 0xFFF3EFE6;
constexpr QRgb kBlue = 0xFF1F5F9E;
constexpr QRgb kTeal = 0xFF2A9D8F;
constexpr QRgb kGold = 0xFFF2B63C;
constexpr QRgb kCoral = 0xFFE2583E;
constexpr QRgb kPlum = 0xFF7B3F8C;
constexpr QRgb kWhite = 0xFFFFFFFF;

// Pictures

QImage BlankPicture(QColor colour, QSize size = kSwatch) {
    // Has an alpha channel, so that a transparent picture can serve as an empty layer.
    QImage picture(size, QImage::Format_ARGB32);
    picture.fill(colour);
    return picture;
}

// Slanting bars of five colours, `width` wide at every `pitch`, on nothing.
QImage Bars(int width, int pitch, int alpha = 255) {
    constexpr std::array kColours = {kCoral, kGold, kTeal, kBlue, kPlum};
    constexpr int kSlant = 34;
    QImage picture = BlankPicture(Qt::transparent);
    QPainter painter(&picture);
    // Bars that touch are drawn with hard edges: smoothed ones would each be partly see-through
    // along the join and leave a faint seam.
    painter.setRenderHint(QPainter::Antialiasing, width < pitch);
    painter.setPen(Qt::NoPen);
    // Goes on past the right edge by the slant, because a bar's bottom lies 34 pixels left of its
    // top. At a pitch of 12 the last bar starts at 264, and its bottom at 230, still inside the
    // 232 pixels.
    for (int bar = 0; bar * pitch < kSwatch.width() + kSlant; ++bar) {
        QColor colour(kColours[bar % kColours.size()]);
        colour.setAlpha(alpha);
        painter.setBrush(colour);
        const int x = bar * pitch;
        const int bottom = kSwatch.height();
        painter.drawPolygon(QPolygon({{x, 0}, {x + width, 0}, {x + width - kSlant, bottom}, {x - kSlant, bottom}}));
    }
    return picture;
}

// The heights of a woven cloth.
QImage Weave() {
    QImage picture = BlankPicture(Qt::black);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // Stays between 10 and 210, so no height is cut off at the ends of the grey range.
            const int height = qRound(110 + 100 * std::sin(x * 0.6) * std::sin(y * 0.6));
            picture.setPixel(x, y, qRgb(height, height, height));
        }
    }
    return picture;
}

QImage Flower() {
    constexpr int kPetals = 6;
    QImage picture = BlankPicture(Qt::transparent, {44, 44});
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // The floating-point rectangle gives the exact middle, 22; the integer one would round it to
    // 21.
    painter.translate(QRectF(picture.rect()).center());
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(kCoral));
    // Each turn of 60 degrees moves the next petal round. A petal reaches from 3 to 21 pixels from
    // the middle, so it stays inside the 44 pixel picture, and the gold disc covers its inner end.
    for (int petal = 0; petal < kPetals; ++petal, painter.rotate(360.0 / kPetals))
        painter.drawEllipse(QPointF(0, 12), 6, 9);
    painter.setBrush(QColor(kGold));
    painter.drawEllipse(QPointF(), 6, 6);
    return picture;
}

// The format's depth sets the plane's bits per pixel: 24 for BGR888, 8 for grey or alpha.
// Converting first lets the bytes be copied as they are.
CDIB PlaneOf(const QImage& picture, QImage::Format format) {
    const QImage converted = picture.convertToFormat(format);
    CDIB plane;
    if (!plane.Create(converted.width(), converted.height(), converted.depth())) std::abort();
    std::copy_n(converted.constBits(), plane.ByteCount(), plane.bits());  // both pad their rows to 4 bytes
    return plane;
}

// Samples

// What a stroke is painted on: a base layer, perhaps a layer above it, which is then the painted one, and perhaps
// bumps.
struct Ground {
    QImage base;
    QImage layer;
    QImage bumps;
};

Ground Paper() {
    return {BlankPicture(kPaper)};
}

Ground Cloth() {
    return {.base = BlankPicture(kPaper), .bumps = Weave()};
}

Ground Stripes() {
    // As wide as their pitch, the bars cover the whole ground.
    return {Bars(12, 12)};
}

Ground Spots() {
    constexpr int kPitch = 16;
    Ground ground = Paper();
    QPainter painter(&ground.base);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(kGold));
    for (int y = 2; y < kSwatch.height(); y += kPitch) {
        // Shifts every other row by half a pitch: y = 2 starts at 0, y = 18 at 8, y = 34 at 0
        // again.
        for (int x = y / kPitch % 2 * kPitch / 2; x <= kSwatch.width(); x += kPitch)
            painter.drawEllipse(QPoint(x, y), 6, 6);
    }
    // The painter must let go of the picture before the ground is returned.
    painter.end();
    return ground;
}

// The opacity is a template argument so that each variant is a plain function without parameters,
// which Sample can point to in a constant table.
template <int Alpha>
Ground BarsOfPaint() {
    return {BlankPicture(kPaper), Bars(12, 20, Alpha)};
}

// Takes just the base of the ground beneath; its layer and bumps are dropped. The transparent
// layer on top becomes the current one, so the stroke goes there and not onto the base.
template <Ground (*Beneath)()>
Ground EmptyLayerOn() {
    return {Beneath().base, BlankPicture(Qt::transparent)};
}

// One swatch's settings; what an entry leaves out keeps the default here. The strength becomes the
// last argument of both colours. There must be at least 2 dabs, since PaintSwatch divides by one
// less than their number.
struct Sample {
    PaintType type;
    Ground (*ground)() = Paper;
    QRgb foreground = kBlue;
    QRgb background = kGold;
    int specialA = 128;
    int specialB = 128;
    int strength = 255;
    int dabs = 60;
};

using enum PaintType;

// In the order of the paint editor's list.
constexpr Sample kSamples[] = {
    {.type = Default},
    {.type = AlphaCheckers, .ground = Stripes, .foreground = kWhite, .specialA = 9},
    {.type = AlphaIntensify, .ground = BarsOfPaint<50>},
    {.type = AlphaMasked, .ground = BarsOfPaint<255>},
    {.type = AlphaRemover, .ground = BarsOfPaint<255>, .strength = 110},
    {.type = BitmapPaint, .dabs = 5},
    {.type = Blur, .ground = Stripes, .specialA = 255, .dabs = 80},
    {.type = Brushed, .specialA = 14, .dabs = 14},
    {.type = Checkers, .specialA = 9},
    {.type = Chiaroscuro,
     .ground = EmptyLayerOn<Stripes>,
     .foreground = kWhite,
     .background = 0xFF202020,
     .specialA = 120},
    {.type = CloudEffect, .ground = EmptyLayerOn<Paper>, .specialA = 215, .specialB = 40},
    {.type = Darken, .ground = Stripes, .specialA = 16},
    {.type = Desaturate, .ground = Stripes},
    {.type = Drybrush, .ground = Cloth},
    {.type = Gradient},
    {.type = Halo, .dabs = 7},
    {.type = HorizontalBands, .specialA = 6},
    {.type = Inverse, .ground = EmptyLayerOn<Stripes>},
    {.type = Lighten, .ground = Stripes, .specialA = 20},
    {.type = Marbled, .background = kWhite, .specialA = 215, .specialB = 50},
    {.type = Multiply, .ground = Stripes, .foreground = 0xFF90C8FF, .strength = 30},
    {.type = Pointillist, .ground = EmptyLayerOn<Stripes>, .dabs = 6},
    {.type = Rainbow, .foreground = kCoral, .specialA = 200, .dabs = 12},
    {.type = RandomiseLuma, .specialA = 150, .dabs = 12},
    {.type = ReplacePaint, .ground = Spots, .foreground = 0xFF40A0FF, .specialA = 150},
    {.type = SelfMasking, .ground = EmptyLayerOn<Spots>, .foreground = kPlum, .specialA = 150},
    {.type = Smudge, .ground = Stripes, .specialA = 220},
    {.type = SmudgeAndPaint, .ground = EmptyLayerOn<Paper>, .specialA = 250},
    {.type = Spread, .ground = Stripes},
    {.type = VerticalBands, .specialA = 6},
};
// Stops the build when the number of paint types changes and this list doesn't follow.
static_assert(std::size(kSamples) == kPaintTypeCount + 1);

void AddLayer(MaterialRecord& material, MapType type, const QImage& picture) {
    // The planes hold the bottom row first, so the picture is flipped here and PaintSwatch flips
    // the result back.
    const QImage bottomRowFirst = picture.mirrored();
    // The count before the append is the new layer's index, so the layer added last is the current
    // one.
    material.currentLayer[type] = material.layers[type].layerCount();
    material.layers[type].Append(
        PlaneOf(bottomRowFirst, type == MapType::Colour ? QImage::Format_BGR888 : QImage::Format_Grayscale8),
        PlaneOf(bottomRowFirst, QImage::Format_Alpha8), {});
}

MaterialRecord& PrepareGround(const Ground& ground) {
    // Replaces every material, so nothing of the sample before is left. A reference returned by an
    // earlier call is no longer valid after this.
    g_Scene.materials.assign(kMaterial + 1, {});
    MaterialRecord& material = g_Scene.materials[kMaterial];
    material.paintable = true;
    material.layerWidth = kSwatch.width();
    material.layerHeight = kSwatch.height();
    for (const MapType type : kMapTypes) AddLayer(material, type, BlankPicture(Qt::black));  // the composites

    // The order sets the stack: the base goes above the composite, and the optional layer above
    // the base, where it is current and takes the stroke.
    AddLayer(material, MapType::Colour, ground.base);
    if (!ground.layer.isNull()) AddLayer(material, MapType::Colour, ground.layer);
    if (!ground.bumps.isNull()) AddLayer(material, MapType::Bump, ground.bumps);
    // Until here the composites are plain black; they have to be built from the finished stacks
    // before the first dab.
    CompositeLayers(material.LayerBounds(), material);
    return material;
}

void ChooseBrushAndPaint(const Sample& sample) {
    const auto colourOf = [&](QRgb rgb) { return MakeColour(qRed(rgb), qGreen(rgb), qBlue(rgb), sample.strength); };
    // Comes first, because it would undo the choices below, and keeps the sample before from
    // affecting this one.
    ResetPaintState();
    g_PaintState.foreground = colourOf(sample.foreground);
    g_PaintState.background = colourOf(sample.background);

    BrushRecord& brush = g_PaintState.currentBrush();
    brush.X_Size = brush.Y_Size = 27;
    brush.Feathering = 5;
    brush.NumberOfDabs = sample.dabs;
    g_BrushSizeIndex = 2;
    // Takes the brush record, so the size and feathering must be set by now.
    BuildBrushMask(brush);

    PaintRecord& paint = g_PaintState.currentPaint();
    // Assigns the whole record, so the images and flags have to be set after it.
    paint = {.SpecialPaintNo = sample.type, .SpecialA = sample.specialA, .SpecialB = sample.specialB};
    // Needs no flip, unlike the layers: with a petal at every 60 degrees, starting straight down,
    // the flower looks the same upside down.
    paint.Images[PaintImage::Colour] = PlaneOf(Flower(), QImage::Format_BGR888);
    paint.Images[PaintImage::Alpha] = PlaneOf(Flower(), QImage::Format_Alpha8);
    // The images were made in memory, so they are marked as loaded here.
    paint.UseColourBitMap = paint.UseAlphaBitMap = paint.ImagesLoaded = true;
}

// One wave from left to right.
QImage PaintSwatch(const Sample& sample) {
    const MaterialRecord& material = PrepareGround(sample.ground());
    ChooseBrushAndPaint(sample);
    for (int dab = 0; dab < sample.dabs; ++dab) {
        // Runs from 0 to 1 with both ends included: 5 dabs fall at 0, 0.25, 0.5, 0.75 and 1.
        const double along = dab / (sample.dabs - 1.0);
        // From 0.16 to 0.84 of the width, which leaves about 37 pixels at either side.
        const double u = 0.16 + 0.68 * along;
        // One full sine wave about the middle, between 0.33 and 0.67 of the height.
        const double v = 0.5 + 0.17 * std::sin(2 * std::numbers::pi * along);
        // Dabs are numbered from 1, and positions are whole numbers on a scale where kWholeMap is
        // the full width or height.
        ApplyDab({dab + 1, {qRound(u * kWholeMap), qRound(v * kWholeMap)}, kMaterial});
    }
    return material.Composite(MapType::Colour).AsQImage().mirrored();
}

// The sheet

void DrawSample(QPainter& painter, QPoint corner, const Sample& sample) {
    constexpr int kCornerRadius = 8;
    painter.setPen(Qt::NoPen);
    // Lines the picture up with the swatch: a picture brush otherwise tiles from the sheet's own
    // origin, and each swatch would show a shifted piece.
    painter.setBrushOrigin(corner);
    // Filling a shape with the picture, instead of drawing it, is what rounds its corners.
    painter.setBrush(PaintSwatch(sample));
    painter.drawRoundedRect(QRect(corner, kSwatch), kCornerRadius, kCornerRadius);

    const PaintTypeInfo* info = FindPaintType(sample.type);
    painter.setPen(QColor(0xFF30343A));
    // A type that FindPaintType doesn't know gets the fixed label.
    painter.drawText(QRect(corner + QPoint(0, kSwatch.height()), QSize(kSwatch.width(), kLabelHeight)), Qt::AlignCenter,
                     info ? info->name : "Bitmap Paint");
}

QImage DrawSheet() {
    // From one swatch to the next: 232 + 16 = 248 across, and 116 + 26 + 8 = 150 down, label
    // included.
    const QSize pitch = kSwatch + QSize(kGap, kLabelHeight + kGap / 2);
    // Rounds up, so that a last row that is partly filled counts: 30 samples make 6 rows, 31 would
    // make 7.
    const int rows = (static_cast<int>(std::size(kSamples)) + kColumns - 1) / kColumns;
    // The extra gap is the margin at the left and top. Five columns and six rows give 1256 x 916
    // pixels.
    QImage sheet(kGap + kColumns * pitch.width(), kGap + rows * pitch.height(), QImage::Format_RGB32);
    sheet.fill(Qt::white);

    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font;
    font.setPixelSize(15);
    // Subpixel smoothing would leave coloured fringes on the letters in the saved picture.
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    painter.setFont(font);
    for (int place = 0; const Sample& sample : kSamples) {
        // Fills row by row: place 7 is column 2 of row 1, with its corner at 512, 166.
        DrawSample(painter, {kGap + place % kColumns * pitch.width(), kGap + place / kColumns * pitch.height()},
                   sample);
        ++place;
    }
    return sheet;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("Usage: paint_types_sheet PICTURE\n", stderr);
        return EXIT_FAILURE;
    }
    // Must be set before the application is made, which chooses its platform then. Text can be
    // drawn without a display this way.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    // Qt picks the picture's format from the file name's suffix, so a name without a known one
    // fails.
    if (DrawSheet().save(QString::fromLocal8Bit(argv[1]))) return EXIT_SUCCESS;
    std::fprintf(stderr, "Could not write %s\n", argv[1]);
    return EXIT_FAILURE;
}
