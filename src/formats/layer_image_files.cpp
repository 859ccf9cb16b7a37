/*
 * Brings picture files into a layer's image or alpha plane, and composes a layer into a picture
 * for saving. LoadLayerFromFile and SaveLayerToFile ask for the paths and then hand over to
 * LoadIntoLayer and ComposeForSave, which do the work without a file dialog. A loaded picture is
 * resampled to the size of the plane it goes to and converted to that plane's depth, after which
 * the chosen rule may rewrite the alpha. Messages come from the step that fails, so callers only
 * pass the failure on.
 */
#include "formats/layer_image_files.h"

#include <algorithm>
#include <optional>

#include <QFileInfo>
#include <QPainter>

#include "library/paint_state.h"
#include "paint/floater_preview.h"
#include "platform/imaging.h"
#include "platform/paths.h"
#include "platform/prompts.h"
#include "render/mesh_outline.h"
#include "scene/dib_files.h"

namespace {

// Pairs of a description and its patterns, separated by bars; the double bar ends the list.
constexpr char kImageFileFilter[] =
    "Targa Format Images (*.tga) |*.tga|"
    "Windows Bitmaps (*.bmp, *.dib) |*.bmp;*.dib|"
    "TIFF files (*.iff, *.tif) |*.iff;*.tif|"
    "JPEG compressed Images (*.jpg) |*.jpg|"
    "PCX Images (*.pcx) |*.pcx|"
    "Pict Images (raster only) (*.pic) |*.pic|"
    "Photoshop PSD (*.psd) |*.psd|"
    "All Files (*.*) |*.*||";

constexpr int kBlack = 0;
constexpr int kWhite = 255;

std::optional<QString> ChooseImageFile(FileRequest request) {
    request.filter = kImageFileFilter;
    request.defaultExtension = "tga";
    request.startIn = FileRequest::Place::UserFiles;
    std::optional<QString> path = ChooseFile(request);
    // Turned down for loading and saving alike, and then treated by the callers like a cancelled
    // dialog. A path passed straight to LoadIntoLayer does not come through here.
    if (!path || ExtensionOf(*path) != "gif") return path;
    TellUser("Gif Format not supported");
    return std::nullopt;
}

bool LoadImageFileIntoDib(const QString& path, CDIB& target) {
    const auto [picture, outOfMemory, missingPolicy] = ImgReadFile(path, GifFiles::Read);
    if (picture.isNull()) {
        if (missingPolicy) return ReportMissingPolicy(), false;
        outOfMemory ? ReportOutOfMemory() : ReportImageLoadError(path);
        return false;
    }
    // The target is not touched until the conversion at the end, so a file that fails to read or
    // resample leaves it as it was.
    const ImageResult resampled = ImgResample(picture, target.Bounds().size());
    if (resampled.missingPolicy) return ReportMissingPolicy(), false;
    // Only a failure other than lack of memory is reported here. The memory case goes on to the
    // conversion, whose failure is reported as such.
    if (resampled.picture.isNull() && !resampled.outOfMemory) {
        ReportImageLoadError(path);
        return false;
    }
    if (ImgGetDib(resampled.picture, target.bitsPerPixel(), target)) return true;
    ReportOutOfMemory();
    return false;
}

// Transparent wherever the image has the colour of its top left corner.
void KeyAlphaByCorner(const CDIB& image, CDIB& alpha) {
    // Bitmap rows run from the bottom up, so the last row is the top of the picture. The
    // comparison is exact: with a key of 255, 0, 255 a texel of 254, 0, 255 stays opaque.
    const std::uint8_t* key = image.Row(image.height() - 1);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            alpha.Row(y)[x] = std::equal(key, key + image.BytesPerTexel(), image.Texel(x, y)) ? 0 : kOpaque;
        }
    }
}

// Unlike the compositor's rule, this one gives the backdrop exactly where the layer is transparent.
QImage OverBackdrop(const LayerAddress& layer, int backdrop) {
    QImage picture = ImgFromBitmap(layer.Image());
    // The composite and the base layer are not blended, as they count as opaque.
    if (!layer.IsAboveBase()) return picture;
    const int depth = layer.Image().BytesPerTexel();
    for (int y = 0; y < picture.height(); ++y) {
        const std::uint8_t* alphas = layer.Alpha().Row(picture.height() - 1 - y);
        std::uint8_t* byte = picture.scanLine(y);
        for (int x = 0, width = picture.width(); x < width; ++x) {
            // One alpha serves all channels of a texel. Alpha 0 gives the backdrop itself; at
            // alpha 255 a byte of 200 becomes 199 over black and stays 200 over white, because the
            // shift rounds down.
            for (int i = 0; i < depth; ++i, ++byte) {
                *byte = static_cast<std::uint8_t>(backdrop + (((*byte - backdrop) * alphas[x]) >> 8));
            }
        }
    }
    return picture;
}

QImage PictureOf(const LayerAddress& layer, SaveChoice choice) {
    switch (choice) {
    case SaveChoice::OverBlack: return OverBackdrop(layer, kBlack);
    case SaveChoice::OverWhite: return OverBackdrop(layer, kWhite);
    case SaveChoice::ColourOnly: return ImgFromBitmap(layer.Image());
    case SaveChoice::AlphaOnly: break;
    }
    // Reached only for AlphaOnly. The alpha plane is grey, so for a colour layer it is widened to
    // the depth of the layer.
    const QImage alpha = ImgFromBitmap(layer.Alpha());
    return layer.type == MapType::Colour ? ImgTo24Bit(alpha) : alpha;
}

}  // namespace

bool LoadLayerFromFile(const LayerAddress& layer, LoadChoice choice) {
    const FileRequest forImage{.title = "Load Image into Map"};
    const FileRequest forAlpha{.title = "Load Image into Alpha"};
    const std::optional<QString> path = ChooseImageFile(choice == LoadChoice::AlphaOnly ? forAlpha : forImage);
    if (!path) return false;
    // An empty path means that no alpha file is needed, and no value means cancelled. Both files
    // are chosen before either is loaded, so cancelling the second leaves the layer unchanged.
    const std::optional<QString> alphaPath =
        choice == LoadChoice::ImageAndAlphaFile ? ChooseImageFile(forAlpha) : QString();
    if (!alphaPath) return false;

    const WaitCursor wait;
    return LoadIntoLayer(layer.Image(), layer.Alpha(), choice, *path, *alphaPath);
}

void SaveLayerToFile(const LayerAddress& layer, SaveOptions options, const QString& proposedName) {
    // The name comes from the scene's file, and must not lead into another folder.
    const QString name = WithForwardSlashes(proposedName).replace(u'/', u'_');
    const std::optional<QString> path = ChooseImageFile({.purpose = FileRequest::Purpose::Save, .initialPath = name});
    if (!path) return;

    const WaitCursor wait;
    const FloaterSetAside withoutFloater;
    QImage picture = ComposeForSave(layer, options.saveChoice);
    // ComposeForSave has already told the user why.
    if (picture.isNull()) return;
    if (options.exportMesh) DrawMeshIntoPicture(picture, layer.material, g_PaintState.background);
    ReportImageWrite(ImgWriteFile(picture, *path), *path);
}

bool LoadIntoLayer(CDIB& image, CDIB& alpha, LoadChoice choice, const QString& path, const QString& alphaPath) {
    const bool loaded = LoadImageFileIntoDib(path, choice == LoadChoice::AlphaOnly ? alpha : image);
    // The alpha file is loaded first in this expression, so it is tried even when the image
    // failed. One success is enough to count as a change.
    if (choice == LoadChoice::ImageAndAlphaFile) return LoadImageFileIntoDib(alphaPath, alpha) || loaded;
    if (!loaded) return false;
    // The alpha is rewritten only once the image is in, so a failed load keeps the old alpha with
    // the old image.
    if (choice == LoadChoice::ImageOpaque) alpha.Fill(kOpaque);
    if (choice == LoadChoice::ImageKeyedByCorner) KeyAlphaByCorner(image, alpha);
    return true;
}

QImage ComposeForSave(const LayerAddress& layer, SaveChoice choice) {
    // Must come before PictureOf, which would read the alpha plane of a layer that is not above
    // the base.
    if (choice == SaveChoice::AlphaOnly && !layer.IsAboveBase()) {
        TellUser("No alpha map in Render Layer or base paint layer");
        return {};
    }
    QImage picture = PictureOf(layer, choice);
    if (picture.isNull()) ReportOutOfMemory();
    return picture;
}

void DrawMeshIntoPicture(QImage& picture, int material, PaintColour colour) {
    const int grey = GreyOf(colour);
    // A picture of 8 bits gets a pen with three equal channels, so the line has the grey that
    // stands for the colour.
    const QRgb pen = picture.depth() == 8 ? qRgb(grey, grey, grey) : RgbOf(colour);
    QPainter painter(&picture);
    DrawMesh(painter, pen, g_Scene, material, picture.size(), picture.rect());
}
