/*
 * Prepares brushes, paints and scenes for tests that paint dabs, and reads the results back. The
 * images are filled with noise from fixed seeds. A scene is built from the layers up and then
 * composited, and the brush mask is built last from a finished brush head. The readers at the end
 * fetch single texels or gather the layer planes of the scene.
 */
#include "paint/dab_test.h"

#include <algorithm>
#include <cstdlib>

#include "paint/brush_mask.h"
#include "render/compositor.h"

namespace {

CDIB NoiseImage(int width, int height, int bitsPerPixel, unsigned seed) {
    CDIB image;
    // A failed allocation ends the whole test program, as the image is returned by value and has
    // no way to report the failure.
    if (!image.Create(width, height, bitsPerPixel)) std::abort();
    FillWithNoise(image, seed);
    return image;
}

// About a quarter of it is 0.
CDIB PatchyNoise(int width, int height, unsigned seed) {
    CDIB image = NoiseImage(width, height, 8, seed);
    // 64 of the 256 byte values fall below the limit, hence the quarter.
    std::replace_if(
        image.bits(), image.bits() + image.ByteCount(), [](std::uint8_t byte) { return byte < 64; }, 0);
    return image;
}

}  // namespace

void DabTest::UseBrushHead(const BrushHeadBytes& head) {
    Brush().Brush_Type = BrushType::Bitmap;
    Brush().BrushHead = head;
    // The mask is drawn from the record, so type and head must be in place first; later changes to
    // Brush() need another build.
    BuildBrushMask(Brush());
}

void DabTest::UsePointBrush() {
    BrushHeadBytes head{};
    // 961 / 2 = 480, which is row 15, column 15 of the 31 x 31 head: its centre.
    head[head.size() / 2] = 255;
    UseBrushHead(head);
}

void DabTest::GivePaintImages() {
    PaintRecord& paint = Paint();
    // Set by hand, because the images are made here and come from no file.
    paint.ImagesLoaded = true;
    paint.UseColourBitMap = paint.UseBumpBitMap = paint.UseAlphaBitMap = paint.AlphaFromTopLeft = 1;
    CDIB& colour = paint.Images[PaintImage::Colour] = NoiseImage(13, 9, 24, 101);
    // Repeats the first three bytes, one 24-bit texel, down the diagonal, so that one colour
    // occurs in each row. With 9 rows and 13 columns, (y, y) stays inside the image.
    for (int y = 1; y < colour.height(); ++y) std::copy_n(colour.bits(), 3, colour.Texel(y, y));
    paint.Images[PaintImage::Bump] = NoiseImage(5, 20, 8, 102);
    paint.Images[PaintImage::Alpha] = NoiseImage(7, 7, 8, 103);
}

void DabTest::LoadBusyScene(int width, int height) {
    MaterialRecord& material = LoadSquareScene(width, height);
    unsigned seed = 1;
    for (const MapType type : kMapTypes) {
        Paint().MapFlag(type) = 1;
        // The seed moves on by two because a layer can use two: `seed` for its image and `seed +
        // 1` for its alpha. No two planes share a seed this way.
        for (LayerIndex layer = kBaseLayer; layer <= 3; ++layer, seed += 2) {
            if (layer != kBaseLayer) {
                // Must come before the two Current calls, which are meant to reach the layer just
                // added. The base layer is given no alpha.
                AddLayer(material, type, 0, 0);
                material.CurrentAlpha(type) = PatchyNoise(width, height, seed + 1);
            }
            FillWithNoise(material.CurrentImage(type), seed);
        }
    }
    // Has to wait until the planes are filled, since the composite is made from their contents.
    CompositeLayers(material.LayerBounds(), material);

    const CDIB noise = PatchyNoise(kBrushHeadSide, kBrushHeadSide, 99);
    BrushHeadBytes head;
    for (int row = 0; row < kBrushHeadSide; ++row)
        std::copy_n(noise.Row(row), kBrushHeadSide, &head[row * kBrushHeadSide]);
    UseBrushHead(head);
}

// Turns a texel into the fractions a Dab holds, using the layer size of the material that is hit,
// so the same texel gives other fractions on a material of another size.
Dab DabTest::DabAt(QPoint texel, int index, int material) {
    const MaterialRecord& record = g_Scene.materials[material];
    return {index,
            {FractionOfTexel(texel.x(), record.layerWidth), FractionOfTexel(texel.y(), record.layerHeight)},
            material};
}

Shade DabTest::ValueAt(QPoint texel, MapType type) {
    const std::uint8_t* bytes = Canvas().CurrentImage(type).Texel(texel.x(), texel.y());
    // A colour texel has three bytes, kept in their stored order; the other maps have one byte,
    // which is widened to a grey.
    return type == MapType::Colour ? Shade{bytes[0], bytes[1], bytes[2]} : GreyShade(bytes[0]);
}

int DabTest::AlphaAt(QPoint texel, MapType type) {
    return *Canvas().CurrentAlpha(type).Texel(texel.x(), texel.y());
}

// Collects the planes in a fixed order, by material, then map, with images before alphas, so lists
// taken before and after a dab match up plane by plane.
std::vector<CDIB> DabTest::AllPlanes() {
    std::vector<CDIB> planes;
    for (const MaterialRecord& material : g_Scene.materials) {
        for (const LayerStack& stack : material.layers) {
            planes.insert(planes.end(), stack.images.begin(), stack.images.end());
            planes.insert(planes.end(), stack.alphas.begin(), stack.alphas.end());
        }
    }
    return planes;
}
