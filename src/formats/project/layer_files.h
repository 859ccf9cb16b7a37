// The image files beside a project file: one for each layer and one for each alpha plane, named by their place.
// "M2BA1.pcx" is material 2, Bump, the Alpha plane (M: the image) of layer 1.
#pragma once

#include <QDir>
#include <QString>
#include <QStringList>

#include "platform/file_transaction.h"
#include "scene/scene.h"

inline constexpr char kLayerExtension[] = "pcx";
inline constexpr char kFirstLayerExtension[] = "tif";  // of the format's first version

// Writes each file as it is encoded, so that beside the scene no more than a piece of one is held (and the composite of
// a stack that shows one layer on the object). False when the transaction has failed or, if it has not, when memory
// ran out.
[[nodiscard]] bool AddLayerFiles(const SceneData& scene, FileTransaction& transaction);

// Deletes the files that are named like layer files but are not the scene's.
void DeleteStaleLayerFiles(const SceneData& scene, const QDir& folder);

// Where the scene's layer files are in the folder once a save has moved them to their places. CommittedPath tells where
// each is read from.
QStringList LayerFilePaths(const SceneData& scene, const QDir& folder, const QString& extension = kLayerExtension);

// What the images of the scene's layers take in memory, or will take once they are loaded.
qint64 LayerBytes(const SceneData& scene);

enum class LayerFilesRead {
    Read,
    OutOfMemory,
    // A file that the imaging library refuses while the program's policy for it is missing from the installation.
    // That has been told; the file may be whole, and a neutral layer in its place would be saved over it.
    MissingPolicy,
};

// Gives every layer its images. A file that is missing, damaged or of the wrong size is reported and made up for.
[[nodiscard]] LayerFilesRead LoadLayerFiles(SceneData& scene, const QDir& folder, const QString& extension);
