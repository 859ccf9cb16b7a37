// Opening a saved project, layer files included.
#include <QDir>
#include <QTemporaryDir>

#include "formats/project.h"
#include "scene/scene.h"
#include "sphere_scene.h"
#include "workload.h"

namespace {

const bool kAdded = AddWorkload("project_load", [](benchmark::State& state) {
    const QString startFolder = QDir::currentPath();
    const QTemporaryDir folder;
    LoadSphereScene(kSphereSegments);
    const std::optional<QString> path = SaveProject(folder.filePath("sphere.vlm"), {});
    if (!path) return state.SkipWithError("the project was not saved");

    const auto load = [&](int) {
        if (!LoadProject(*path)) state.SkipWithError("the project was refused");
    };
    // The load and the freeing of its scene are handed over as separate steps, so that each load
    // starts without the scene before it.
    TimeEach(state, 7, load, [](int) { FreeScene(g_Scene); });
    // Done before the temporary folder is removed on return, so that later workloads start from
    // the same current folder.
    QDir::setCurrent(startFolder);
});

}  // namespace
