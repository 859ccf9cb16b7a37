/*
 * Fetches the images that the materials name, then hands the scene to layer production. Each name
 * is looked up along the map paths first, and the user is asked only when that finds nothing. In
 * the loading helpers false means that memory ran out; a map that is absent, declined or
 * unreadable leaves its slot without an image and counts as success, so one bad file does not stop
 * the rest.
 */
#include "formats/map_search.h"

#include <QFileInfo>

#include "platform/paths.h"
#include "platform/prompts.h"
#include "scene/dib_files.h"
#include "scene/preferences.h"

namespace {

// Null, after a message, for a file that is refused or cannot be read; left to the caller when memory ran out.
ImageResult ReadMapFile(const QString& path) {
    const QString extension = ExtensionOf(path);
    if (extension == u"gif") {
        TellUser(
            "Due to Compuserve's GIF licensing requirements. Velmaris does not support the GIF format. We "
            "apologise for this inconvenience but suggest you convert your GIF images to JPEG or TARGA before "
            "importing.");
        return {};
    }
    // The extension alone does not settle it, so the type of the file itself is looked at too. A
    // .mat file is exempt and goes on to ImgReadFile, which is told to read GIF data.
    if (extension != u"mat" && ImgFileType(path) == ImageFileType::Gif) {
        TellUser(
            "Much as we admire your persistance trying to load a GIF by renaming it, we're really not allowed to "
            "do that. We apologise for the inconvenience, complaints should be addressed to Compuserve.");
        return {};
    }
    ImageResult read = ImgReadFile(path, GifFiles::Read);
    if (read.missingPolicy) {
        ReportMissingPolicy();
    } else if (read.picture.isNull() && !read.outOfMemory) {
        // Running out of memory gets no message here, because LoadMaterialMaps reports it once for
        // the whole load.
        TellUser(path + "  -  file load error.  Possibly corrupt file, or unsupported file type.");
    }
    return read;
}

// False only when there is no memory for the image.
bool LoadMapImage(CDIB& image, const QString& path) {
    const ImageResult read = ReadMapFile(path);
    // A null picture has had its message by now, so it passes as success and the image stays as
    // the caller left it.
    return !read.outOfMemory && (read.picture.isNull() || ImgGetDib(read.picture, 24, image));
}

std::optional<QString> FindOnMapPaths(const QString& name) {
    for (const QString& folder : MapPathsInUse()) {
        // An empty entry would turn the name into a path from the root.
        if (folder.isEmpty()) continue;
        if (std::optional<QString> path = FindFile(folder + u'/' + name)) return path;
    }
    return std::nullopt;
}

std::optional<QString> AskWhereMapIs(const QString& name) {
    if (!AskUser(name + "could not be found in your current map paths. Would you like to locate it manually?"))
        return std::nullopt;
    return ChooseFile({.filter = "All Files (*.*) |*.*||", .initialPath = name});
}

void OfferMapPath(const QString& folder) {
    if (!AskUser("Would you like to add this directory to your Map Path list?")) return;
    const QStringList paths = MapPathsInUse();
    if (paths.size() == kMaxMapPaths)
        return TellUser("Sorry, you can only have 32 Map Paths and those are already used");
    SetMapPaths(paths + QStringList(folder));
}

bool FindAndLoadMap(MapSlot& slot) {
    slot.mapImage = {};
    // Any folder in the stored name is dropped, since the map paths decide where to look.
    const QString name = FileNameOf(slot.mapName);
    if (name.isEmpty()) return true;
    // The first file found settles the matter: if it cannot be read, neither the later folders nor
    // the user are tried.
    if (const std::optional<QString> path = FindOnMapPaths(name)) return LoadMapImage(slot.mapImage, *path);

    const std::optional<QString> chosen = AskWhereMapIs(name);
    if (!chosen) return true;
    if (!LoadMapImage(slot.mapImage, *chosen)) return false;
    OfferMapPath(QFileInfo(*chosen).path());
    return true;
}

}  // namespace

bool LoadMaterialMaps(SceneData& scene, LayerQuestions& questions) {
    for (int material = 1; material <= scene.materialCount; ++material) {
        for (const MapType type : kMapSlotOrder) {
            if (FindAndLoadMap(scene.materials[material].Slot(type))) continue;
            // The load has failed, so the maps that might still fit are not worth reading.
            for (MaterialRecord& loaded : scene.materials) {
                // Slots of earlier materials are emptied too, so their images are given up before
                // the message is shown.
                for (MapSlot& slot : loaded.mapSlots) slot.mapImage = {};
            }
            ReportOutOfMemory();
            return false;
        }
    }
    return ProduceLayers(scene, questions);
}
