#include "library/preferences_file.h"

#include <algorithm>
#include <optional>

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

// Also a link that leads nowhere.
bool Exists(const QString& path) {
    const QFileInfo file(path);
    return file.exists() || file.isSymLink();
}

// Sets `path` to the file's path, whether or not it could be read.
template <class Record>
void LoadStartUpLibrary(LibraryTable<Record>& table, QString& path, bool& unread) {
    const QString name = QString("%1.Dat").arg(kLibraryWords<Record>.plural);
    const QString expected = QDir::current().filePath(name);
    path = FindFile(expected).value_or(expected);
    if (ReadLibrary(table, path)) return;
    unread = Exists(path);
    TellUser(QString("There was a problem opening %1, please make sure it is located in: %2").arg(name, path));
}

// A name beside `path` that nothing has yet.
QString UnusedNameBeside(const QString& path) {
    const QString kept = path + ".unread";
    QString name = kept;
    for (int number = 2; Exists(name); ++number) name = kept + QString::number(number);
    return name;
}

// Before the table takes its place, a file that could not be read is kept: the user may have put much work into it,
// and may yet mend it.
template <class Record>
void SaveStartUpLibrary(const LibraryTable<Record>& table, const QString& path, bool& unread) {
    std::optional<QString> kept;
    if (unread && Exists(path)) {
        kept = UnusedNameBeside(path);
        if (!QFile::rename(path, *kept)) return ReportWriteProblem(path);
    }
    unread = false;
    const bool written = WriteLibrary(table, path);
    if (kept) {
        TellUser(QString("%1 could not be read when Velmaris started. It has been kept as %2.")
                     .arg(QFileInfo(path).fileName(), *kept));
    }
    if (!written) ReportWriteProblem(path);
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
    PaintState& state = g_PaintState;
    LoadStartUpLibrary(state.brushes, state.brushLibraryPath, state.brushLibraryUnread);
    LoadStartUpLibrary(state.paints, state.paintLibraryPath, state.paintLibraryUnread);
}

void SavePreferences() {
    if (g_SkipSaveOnExit) return;
    if (!UpdatePreferencesFile(WritePreferences)) ReportWriteProblem(PreferencesPath());
    PaintState& state = g_PaintState;
    SaveStartUpLibrary(state.brushes, state.brushLibraryPath, state.brushLibraryUnread);
    SaveStartUpLibrary(state.paints, state.paintLibraryPath, state.paintLibraryUnread);
}
