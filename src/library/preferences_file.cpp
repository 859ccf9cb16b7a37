#include "library/preferences_file.h"

#include <algorithm>

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "library/library_files.h"
#include "library/paint_state.h"
#include "library/profile_keys.h"
#include "platform/paths.h"
#include "platform/prompts.h"
#include "scene/preferences.h"
#include "scene/scene.h"

namespace {

constexpr char kMapPathSection[] = "Map Paths";

template <class Visitor>
void VisitNumbers(auto& file) {
    const Visitor general{file, "General Preferences"};
    general("ToolLock", g_ToolLock);
    general("DualLight", g_DualLight);
    general("ForceTwoSided", g_ForceTwoSided);
    general("StillRenderLevel", g_StillRenderLevel);
    general("MoveRenderLevel", g_MoveRenderLevel);
    general("FastDraw", g_FastDraw);
    general("IconCursors", g_IconCursors);
    general("BeepOnWarning", g_Scene.beepOnWarning);

    const Visitor lighting{file, "Lighting"};
    lighting("AmbientLevel", g_AmbientLevel);
    lighting("DiffuseLevel", g_DiffuseLevel);
    lighting("AutoUpdate", g_AutoUpdate);
    lighting("BackgroundColour", g_BackgroundColour);
    lighting("LockLight", g_LockLight);

    const Visitor undo{file, "Undo"};
    undo("Use Undo", g_UseUndo);
    undo("Buffer Size", g_UndoBufferSize);

    const Visitor mapPaths{file, kMapPathSection};
    mapPaths("MapPathCount", g_MapPathCount);
}

QString MapPathKey(int index) {
    return QString("MapPath%1").arg(index);
}

void ReadMapPaths(const Profile& file) {
    g_MapPathCount = std::min(g_MapPathCount, kMaxMapPaths);
    for (int index = 0; index < g_MapPathCount; ++index) {
        QString path = file.ReadString(kMapPathSection, MapPathKey(index));
        if (path.isEmpty()) {
            return TellUser(MapPathKey(index) + " does not exist in INI file.  No further Map Paths loaded.");
        }
        g_MapPaths[index] = WithoutClosingSeparator(path);
    }
}

void WritePreferences(Profile& file) {
    g_MapPathCount = std::min(g_MapPathCount, kMaxMapPaths);
    VisitNumbers<KeyWriter>(file);
    for (int index = 0; index < g_MapPathCount; ++index) {
        file.WriteString(kMapPathSection, MapPathKey(index), g_MapPaths[index]);
    }
}

// Returns the file's path, whether or not it could be read.
template <class Record>
QString LoadStartUpLibrary(LibraryTable<Record>& table) {
    const QString name = QString("%1.Dat").arg(kLibraryWords<Record>.plural);
    const QString expected = QDir::current().filePath(name);
    QString path = FindFile(expected).value_or(expected);
    if (!ReadLibrary(table, path)) {
        TellUser(QString("There was a problem opening %1, please make sure it is located in: %2").arg(name, path));
    }
    return path;
}

// A table with only its built-in entry has nothing to write, which is no failure here.
template <class Record>
void SaveStartUpLibrary(const LibraryTable<Record>& table, const QString& path) {
    if (table.Count() > 1 && !WriteLibrary(table, path)) ReportWriteProblem(path);
}

}  // namespace

QString PreferencesPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/velmaris/velmaris.INI";
}

bool UpdatePreferencesFile(const std::function<void(Profile&)>& change) {
    return QDir().mkpath(QFileInfo(PreferencesPath()).path()) && UpdateProfile(PreferencesPath(), change);
}

void LoadPreferences() {
    const Profile file = ReadProfile(PreferencesPath());
    VisitNumbers<KeyReader>(file);
    ReadMapPaths(file);

    ResetPaintState();
    g_PaintState.brushLibraryPath = LoadStartUpLibrary(g_PaintState.brushes);
    g_PaintState.paintLibraryPath = LoadStartUpLibrary(g_PaintState.paints);
}

void SavePreferences() {
    if (g_SkipSaveOnExit) return;
    if (!UpdatePreferencesFile(WritePreferences)) ReportWriteProblem(PreferencesPath());
    SaveStartUpLibrary(g_PaintState.brushes, g_PaintState.brushLibraryPath);
    SaveStartUpLibrary(g_PaintState.paints, g_PaintState.paintLibraryPath);
}
