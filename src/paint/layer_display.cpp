/*
 * Composes only the pixels asked for, each from the one texel it falls on. The columns are looked
 * up once for the whole picture, then each line finds its stored row. Stored rows count from the
 * bottom and pixel lines from the top, so the vertical direction is turned over. A composite is
 * copied as it is, while a layer is blended over its backdrop, and then the floater over both.
 */
#include "paint/layer_display.h"

#include <algorithm>
#include <span>
#include <vector>

#include "paint/floater_preview.h"
#include "render/compositor.h"

namespace {

// In texels of the layer, so the cells grow with the zoom.
constexpr int kCheckerCellSide = 8;
constexpr float kMaxZoomedSide = 1 << 20;

// The first pixel that shows this texel or a later one.
int PixelOfTexel(int texel, int layerSide, int zoomedSide) {
    // Rounds up, as the counterpart of TexelOfPixel, which rounds down. With 10 texels on 25
    // pixels, texel 1 starts at 2.5 and so at pixel 3; pixel 2 still shows texel 0. The product
    // needs 64 bits at high zoom.
    return static_cast<int>((std::int64_t{texel} * zoomedSide + layerSide - 1) / layerSide);
}

// Composes lines of pixels that all show the same columns of a layer.
class LineComposer {
public:
    // The columns must not be empty and must ascend, as the first and the last set the size of the
    // row buffer.
    LineComposer(const LayerAddress& layer, bool alphaChecks, std::vector<int> columns)
        : layer_(layer),
          alphaChecks_(alphaChecks),
          depth_(layer.Image().BytesPerTexel()),
          columns_(std::move(columns)),
          texels_(static_cast<std::size_t>(columns_.back() - columns_.front() + 1) * depth_) {}

    void Compose(int row, std::uint8_t* pixels) {
        if (layer_.IsComposite()) return Pick(layer_.Image().Texel(columns_.front(), row), pixels);
        BlendOverBackdrop(row);
        // Needs the backdrop and the layer in the buffer already. It also blends over columns that
        // no pixel shows; what those hold is stale, but Pick passes over them.
        BlendFloaterOverRow(layer_.material, layer_.type, layer_.index, {columns_.front(), row}, texels_);
        Pick(texels_.data(), pixels);
    }

private:
    // Leaves out the texels that fall between two pixels.
    void BlendOverBackdrop(int row) {
        const std::uint8_t* values = layer_.Image().Row(row);
        const std::uint8_t* alphas = layer_.Alpha().Row(row);
        const int first = columns_.front();
        const int depth = depth_;
        std::uint8_t* shown = texels_.data();
        // Zoomed in, a column comes up several times. Each blend starts from the backdrop and not
        // from the buffer, so repeating it does no harm.
        for (const int column : columns_) {
            const std::uint8_t backdrop = BackdropAt(column, row, alphaChecks_, kCheckerCellSide);
            for (int i = 0; i < depth; ++i) {
                shown[(column - first) * depth + i] = BlendOver(backdrop, values[column * depth + i], alphas[column]);
            }
        }
    }

    // `texels` start at the first column.
    void Pick(const std::uint8_t* texels, std::uint8_t* pixels) const {
        const int first = columns_.front();
        const int depth = depth_;
        for (const int column : columns_) {
            for (int i = 0; i < depth; ++i) *pixels++ = texels[(column - first) * depth + i];
        }
    }

    LayerAddress layer_;
    bool alphaChecks_;
    // Has to stay ahead of the texel buffer, as the columns do: members are set up in this order,
    // and the buffer's size comes from both.
    int depth_;
    std::vector<int> columns_;          // one for each pixel
    std::vector<std::uint8_t> texels_;  // of one row, from the first of the columns to the last
};

}  // namespace

int TexelOfPixel(int pixel, int layerSide, int zoomedSide) {
    return static_cast<int>(std::int64_t{pixel} * layerSide / zoomedSide);
}

std::optional<QSize> ZoomedSize(QSize layerSize, float zoomFactor) {
    const float width = static_cast<float>(layerSize.width()) * zoomFactor;
    const float height = static_cast<float>(layerSize.height()) * zoomFactor;
    // A width of 2 at a factor of 0.4 gives 0.8, which would be cut to no pixels. The upper limit
    // also keeps the casts below within range.
    if (std::min(width, height) < 1 || std::max(width, height) > kMaxZoomedSide) return std::nullopt;
    return QSize(static_cast<int>(width), static_cast<int>(height));
}

QRect PixelsOfTexels(const QRect& texels, QSize layerSize, QSize zoomedSize) {
    const auto corner = [&](int column, int row) {
        return QPoint(PixelOfTexel(column, layerSize.width(), zoomedSize.width()),
                      zoomedSize.height() - PixelOfTexel(row, layerSize.height(), zoomedSize.height()));
    };
    // The row above the texels gives the top edge. With 10 rows on 20 pixels, rows 2 to 3 give 20
    // - 8 = 12 for the top and 20 - 4 - 1 = 15 for the bottom. Zoomed out, the result can be
    // empty, when the texels fall between two pixels.
    return {corner(texels.left(), texels.bottom() + 1), corner(texels.right() + 1, texels.top()) - QPoint(1, 1)};
}

QImage ComposeDisplay(const LayerAddress& layer, bool alphaChecks, QSize zoomedSize, const QRect& pixels) {
    const CDIB& image = layer.Image();
    QImage display(pixels.size(), image.AsQImage().format());
    // An empty rectangle gives a null picture too, so the columns below are never empty.
    if (display.isNull()) return {};

    std::vector<int> columns(pixels.width());
    for (int x = 0; x < pixels.width(); ++x) {
        columns[x] = TexelOfPixel(pixels.left() + x, image.width(), zoomedSize.width());
    }
    LineComposer composer(layer, alphaChecks, std::move(columns));

    int previousRow = -1;
    for (int y = 0; y < pixels.height(); ++y) {
        const int row = TexelOfPixel(zoomedSize.height() - 1 - (pixels.top() + y), image.height(), zoomedSize.height());
        // Zoomed in, neighbouring lines often show the same row, and copying spares the blending.
        // The -1 at the start matches no row, so the first line is composed.
        if (row == previousRow) {
            std::copy_n(display.scanLine(y - 1), display.bytesPerLine(), display.scanLine(y));
        } else {
            composer.Compose(row, display.scanLine(y));
        }
        previousRow = row;
    }
    return display;
}
