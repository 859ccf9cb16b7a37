/*
 * Reads a whole model file into memory, passes its bytes to the importer that the extension
 * selects, and frees the scene again if that fails.
 */
#include "formats/mesh_import.h"

#include "formats/lightwave/lwo_import.h"
#include "formats/studio/studio_import.h"
#include "platform/files.h"
#include "platform/memory.h"
#include "platform/prompts.h"

namespace {

// A 3D Studio file is one chunk, and a LightWave object one FORM; each gives its length in 32 bits.
constexpr qint64 kMaxMeshFileBytes = 8 + qint64{0xFFFFFFFF};

bool Import3dsFile(const QString& path, SceneRecord& scene) {
    const std::optional<QByteArray> bytes = ReadWholeFile(path, kMaxMeshFileBytes);
    if (!bytes) TellUser("Error: Unable to open file " + path);
    return bytes && Import3ds(*bytes, scene);
}

// Unlike Import3dsFile, this shows no message when the file cannot be read; the caller only sees
// false.
bool ImportLwoFile(const QString& path, SceneRecord& scene) {
    const std::optional<QByteArray> bytes = ReadWholeFile(path, kMaxMeshFileBytes);
    return bytes && ImportLwo(*bytes, scene);
}

}  // namespace

bool ImportMeshFile(const QString& path, const QString& extension, SceneRecord& scene) {
    bool imported = false;
    const bool fitted = TryAllocate([&] {
        if (extension == u"3ds" || extension == u"prj") imported = Import3dsFile(path, scene);
        if (extension == u"lwo") imported = ImportLwoFile(path, scene);
    });
    if (!fitted) ReportOutOfMemory();
    // The flag is set only once an importer has returned, so it is still false when an allocation
    // threw half way. An unknown extension also ends here.
    if (!imported) FreeScene(scene);
    return imported;
}
