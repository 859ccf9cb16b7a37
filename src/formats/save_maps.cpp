#include "formats/save_maps.h"

#include <algorithm>
#include <vector>

#include <QDir>
#include <QFileInfo>

#include "formats/saved_composite.h"
#include "paint/floater_preview.h"
#include "platform/paths.h"
#include "platform/prompts.h"
#include "platform/text.h"
#include "scene/dib_files.h"

namespace {

struct PaintedMap {
    MaterialRecord* material;
    MapType type;

    // Never more than a file name, whatever a file put into the slot.
    QString Name() const { return FileNameOf(material->Slot(type).mapName); }
};

std::vector<PaintedMap> PaintedMaps(SceneData& scene) {
    std::vector<PaintedMap> maps;
    for (MaterialRecord& material : scene.materials) {
        for (const MapType type : kMapTypes) {
            if (material.layers[type].HasBaseLayer()) maps.push_back({&material, type});
        }
    }
    return maps;
}

// Whether the name will not do as it is. The user is told when that is because it is used twice.
bool CheckMapNameUnique(const QString& name, const std::vector<PaintedMap>& maps) {
    if (name.isEmpty()) return true;
    if (std::ranges::count(maps, name, &PaintedMap::Name) < 2) return false;
    TellUser(name +
             " is in use by more than one material or map-type.\nIf you don't change the name of one of them,  "
             "it will be overwitten by the other");
    return true;
}

// The choice becomes the map's name, and its folder the one for the maps that follow.
std::optional<QString> AskForMapPath(const PaintedMap& map) {
    const QString kind = map.type == MapType::SelfIllum ? "Illumination" : MapInfo(map.type).name;
    std::optional<QString> path =
        ChooseFile({.purpose = FileRequest::Purpose::Save,
                    .title = "Save " + map.material->name + " - " + kind + " Map",
                    .filter = "Image Files|*.jpg;*.bmp;*.tga;*.tif;*.pcx;*.png;*.iff|All files (*.*)|*.*||",
                    .defaultExtension = map.Name().contains(u'.') ? "" : "jpg",
                    .initialPath = QDir(g_LastMapsDir).filePath(map.Name()),
                    .startIn = FileRequest::Place::UserFiles});
    if (path) {
        map.material->Slot(map.type).mapName = TruncateText(QFileInfo(*path).fileName(), kMaxMapNameBytes);
        g_LastMapsDir = QFileInfo(*path).path();
    }
    return path;
}

bool SaveOneMap(const PaintedMap& map, bool ask) {
    const std::optional<QString> path = ask ? AskForMapPath(map) : QDir(g_LastMapsDir).filePath(map.Name());
    if (!path) return false;
    CDIB scratch;
    const CDIB* composite = CompositeToSave(*map.material, map.type, scratch);
    const ImageWrite written = composite ? SaveDibAsImage(*composite, *path) : ImageWrite::OutOfMemory;
    ReportImageWrite(written, *path);
    return written == ImageWrite::Written;
}

}  // namespace

void SaveAllMaps(SceneData& scene) {
    const WaitCursor wait;
    const FloaterSetAside aside;
    ShowStatus("Saving all rendermaps...");
    const std::vector<PaintedMap> maps = PaintedMaps(scene);
    // The first dialog starts where the user's files are, and the folder chosen there takes the maps that follow.
    g_LastMapsDir.clear();
    for (const PaintedMap& map : maps) {
        const bool ask = CheckMapNameUnique(map.Name(), maps) || &map == &maps.front();
        if (!SaveOneMap(map, ask)) break;
    }
    ShowStatus("Ready");
}
