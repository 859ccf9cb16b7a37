#include "formats/project/layer_files.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include "formats/saved_composite.h"
#include "platform/pcx.h"
#include "platform/system_memory.h"
#include "render/compositor.h"
#include "scene/dib_files.h"

namespace {

// The first version's TIFF layer files are no larger than PCX files of the layer, but for their longer headers.
constexpr qint64 kTiffHeaderRoom = 64 << 10;

struct LayerFile {
    int material = 0;
    MapType type = MapType::Colour;
    LayerIndex layer = kCompositeLayer;
    bool isAlpha = false;

    QString Name(const QString& extension = kLayerExtension) const {
        return QString::asprintf("M%d%c%c%d.", material, MapInfo(type).fileLetter, isAlpha ? 'A' : 'M', layer) +
               extension;
    }

    QString PathIn(const QDir& folder, const QString& extension) const {
        return CommittedPath(folder.filePath(Name(extension)));
    }

    int BitsPerPixel() const { return isAlpha ? 8 : MapInfo(type).bitsPerPixel; }

    // A base layer is opaque; any other hides nothing.
    std::uint8_t NeutralValue() const {
        if (!isAlpha) return MapInfo(type).neutralValue;
        return layer == kBaseLayer ? kOpaque : 0;
    }

    auto& ImageIn(auto& scene) const {
        auto& stack = scene.materials[material].layers[type];
        return isAlpha ? stack.alphas[layer] : stack.images[layer];
    }
};

std::vector<LayerFile> LayerFilesOf(const SceneData& scene) {
    std::vector<LayerFile> files;
    for (int material = 1; material <= scene.materialCount; ++material) {
        for (const MapType type : kMapTypes) {
            for (LayerIndex layer = 0; layer < scene.materials[material].layers[type].layerCount(); ++layer) {
                files.push_back({material, type, layer, false});
                if (layer != kCompositeLayer) files.push_back({material, type, layer, true});
            }
        }
    }
    return files;
}

// The image that goes into the file. Null when memory ran out.
const CDIB* ImageToSave(const LayerFile& file, const SceneData& scene, CDIB& scratch) {
    if (file.layer != kCompositeLayer) return &file.ImageIn(scene);
    return CompositeToSave(scene.materials[file.material], file.type, scratch);
}

// The most that a file of the layer's size can take.
qint64 MaxFileBytes(const LayerFile& file, const SceneData& scene) {
    const MaterialRecord& material = scene.materials[file.material];
    return MaxPcxBytes(material.layerWidth, material.layerHeight, file.BitsPerPixel() / 8) + kTiffHeaderRoom;
}

// A file that cannot be read, or one of another size, has been reported. A file larger than any of the layer's size
// is not read at all.
DibRead Load(const LayerFile& file, const QString& path, SceneData& scene) {
    const MaterialRecord& material = scene.materials[file.material];
    return LoadImageIntoDib(file.ImageIn(scene), path, file.BitsPerPixel(), MaxFileBytes(file, scene),
                            material.LayerBounds().size());
}

// Each file is read whole before it is decoded into its layer, so the largest of them is held besides for a moment,
// with what decoding it takes beyond the layer: nothing for our own PCX files, which are decoded straight into it, and
// as much as the imaging library may take for a file of another format, such as the first version wrote.
qint64 LargestReadBytes(const SceneData& scene, const QDir& folder, const QString& extension) {
    qint64 largest = 0;
    for (const LayerFile& file : LayerFilesOf(scene)) {
        const QString path = CommittedPath(folder.filePath(file.Name(extension)));
        const MaterialRecord& material = scene.materials[file.material];
        const ImageFileType type = ImgFileType(path);
        const qint64 decoding = type == ImageFileType::Pcx ? 0
                                                           : qint64{material.layerWidth} * material.layerHeight *
                                                                 MostDecodeBytesPerTexel(type);
        largest = std::max(largest, std::min(QFileInfo(path).size(), MaxFileBytes(file, scene)) + decoding);
    }
    return largest;
}

bool MakeNeutral(const LayerFile& file, SceneData& scene) {
    const MaterialRecord& material = scene.materials[file.material];
    CDIB& image = file.ImageIn(scene);
    if (!image.Create(material.layerWidth, material.layerHeight, file.BitsPerPixel())) return false;
    image.Fill(file.NeutralValue());
    return true;
}

void RebuildComposite(MaterialRecord& material, MapType type) {
    CompositeStack(material, type, material.Composite(type));
}

// The file does not say which layer was shown, and its composites may be pictures of that layer alone.
void EndRenderLayerOnObject(MaterialRecord& material) {
    if (!std::exchange(material.renderLayerOnObject, false)) return;
    for (const MapType type : kMapTypes) RebuildComposite(material, type);
}

}  // namespace

bool AddLayerFiles(const SceneData& scene, FileTransaction& transaction) {
    return std::ranges::all_of(LayerFilesOf(scene), [&](const LayerFile& file) {
        CDIB scratch;
        const CDIB* image = ImageToSave(file, scene, scratch);
        return image &&
               transaction.Add(file.Name(), [&](const ByteSink& write) { return EncodeDibAsPcx(*image, write); });
    });
}

void DeleteStaleLayerFiles(const SceneData& scene, const QDir& folder) {
    static const QRegularExpression layerFileName(R"(\Am[1-9]\d*[cbois][ma]1?\d\.(pcx|tif)\z)");
    // All in lower case: some file systems keep the spelling of the file that has just been replaced.
    QSet<QString> inUse;
    for (const LayerFile& file : LayerFilesOf(scene)) inUse << file.Name().toLower();
    for (const QString& entry : folder.entryList(QDir::Files)) {
        const QString name = entry.toLower();
        if (layerFileName.match(name).hasMatch() && !inUse.contains(name)) QFile::remove(folder.filePath(entry));
    }
}

QStringList LayerFilePaths(const SceneData& scene, const QDir& folder, const QString& extension) {
    QStringList paths;
    for (const LayerFile& file : LayerFilesOf(scene)) paths << folder.filePath(file.Name(extension));
    return paths;
}

qint64 LayerBytes(const SceneData& scene) {
    qint64 bytes = 0;
    for (const LayerFile& file : LayerFilesOf(scene)) {
        const MaterialRecord& material = scene.materials[file.material];
        bytes += CDIB::ByteCountFor(material.LayerBounds().size(), file.BitsPerPixel());
    }
    return bytes;
}

LayerFilesRead LoadLayerFiles(SceneData& scene, const QDir& folder, const QString& extension) {
    if (ExceedsAvailableMemory(LayerBytes(scene) + LargestReadBytes(scene, folder, extension))) {
        return LayerFilesRead::OutOfMemory;
    }
    std::vector<LayerFile> lost;
    for (const LayerFile& file : LayerFilesOf(scene)) {
        const DibRead read = Load(file, file.PathIn(folder, extension), scene);
        if (read == DibRead::Read) continue;
        // A neutral layer in its place would be saved over a file that is whole.
        if (read == DibRead::MissingPolicy) return LayerFilesRead::MissingPolicy;
        if (read == DibRead::OutOfMemory || !MakeNeutral(file, scene)) return LayerFilesRead::OutOfMemory;
        lost.push_back(file);
    }
    // A lost composite follows from its layers. One that was read is kept: it may be all that is left of a lost layer.
    for (const LayerFile& file : lost) {
        MaterialRecord& material = scene.materials[file.material];
        if (file.layer == kCompositeLayer && material.layers[file.type].HasBaseLayer()) {
            RebuildComposite(material, file.type);
        }
    }
    std::ranges::for_each(scene.materials, EndRenderLayerOnObject);
    return LayerFilesRead::Read;
}
