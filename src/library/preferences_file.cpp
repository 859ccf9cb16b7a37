#include "library/preferences_file.h"

#include <algorithm>
#include <optional>
#include <type_traits>
#include <utility>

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

// The table's library file of start-up, and what this run knows of it.
template <class Record>
std::pair<const QString&, StartUpLibraryFile&> StartUpLibrary() {
    PaintState& state = g_PaintState;
    if constexpr (std::is_same_v<Record, PaintRecord>) {
        return {state.paintLibraryPath, state.paintLibraryFile};
    } else {
        return {state.brushLibraryPath, state.brushLibraryFile};
    }
}

// Also when neither is there yet, or one is a link to the other.
bool IsSameFile(const QString& one, const QString& other) {
    const QFileInfo first(one);
    const QFileInfo second(other);
    return first.absoluteFilePath() == second.absoluteFilePath() ||
           (first.exists() && first.canonicalFilePath() == second.canonicalFilePath());
}

// Sets `path` to the file's path, whether or not it could be read.
template <class Record>
void LoadStartUpLibrary(LibraryTable<Record>& table, QString& path, StartUpLibraryFile& file) {
    const QString name = QString("%1.Dat").arg(kLibraryWords<Record>.plural);
    const QString expected = QDir::current().filePath(name);
    path = FindFile(expected).value_or(expected);
    // Taken first: a change while the file is read must count as one.
    file.stamp = StampOf(path);
    if (ReadLibrary(table, path)) return;
    file.unread = Exists(path);
    TellUser(QString("There was a problem opening %1, please make sure it is located in: %2").arg(name, path));
}

// A name beside `path` that nothing has yet: `path` and the ending, then with 2, 3 and so on after it.
QString UnusedNameBeside(const QString& path, const QString& ending) {
    const QString kept = path + ending;
    QString name = kept;
    for (int number = 2; Exists(name); ++number) name = kept + QString::number(number);
    return name;
}

// Before the table takes its place, the file is kept if this run could not read it, or if something else has changed
// it since this run read or wrote it, such as the exit save of another window: the user may have put much work into
// it, and may yet mend it or merge it. False when the table could not be written.
template <class Record>
bool WriteStartUpLibrary(const LibraryTable<Record>& table, const QString& path, StartUpLibraryFile& file) {
    const bool changed = StampOf(path) != file.stamp;
    std::optional<QString> kept;
    // A folder in its place holds no library, and the write will fail and be reported.
    if ((changed || file.unread) && Exists(path) && !QFileInfo(path).isDir()) {
        kept = UnusedNameBeside(path, changed ? ".changed" : ".unread");
        if (!QFile::rename(path, *kept)) return false;
    }
    file.unread = false;
    const bool written = WriteLibrary(table, path);
    if (written) file.stamp = StampOf(path);
    if (!kept) return written;

    const QString name = QFileInfo(path).fileName();
    if (changed) {
        TellUser(
            QString("%1 has changed on disk since Velmaris read or last wrote it, perhaps in another window. That "
                    "version has been kept as %2, from which Merge %3 File can add its %4.")
                .arg(name, *kept, kLibraryWords<Record>.singular, QString(kLibraryWords<Record>.plural).toLower()));
    } else {
        TellUser(QString("%1 could not be read when Velmaris started. It has been kept as %2.").arg(name, *kept));
    }
    return written;
}

template <class Record>
void SaveStartUpLibrary(const LibraryTable<Record>& table) {
    const auto [path, file] = StartUpLibrary<Record>();
    if (!WriteStartUpLibrary(table, path, file)) ReportWriteProblem(path);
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
    LoadStartUpLibrary(state.brushes, state.brushLibraryPath, state.brushLibraryFile);
    LoadStartUpLibrary(state.paints, state.paintLibraryPath, state.paintLibraryFile);
}

void SavePreferences() {
    if (g_SkipSaveOnExit) return;
    if (!UpdatePreferencesFile(WritePreferences)) ReportWriteProblem(PreferencesPath());
    SaveStartUpLibrary(g_PaintState.brushes);
    SaveStartUpLibrary(g_PaintState.paints);
}

template <class Record>
bool SaveLibraryFile(const LibraryTable<Record>& table, const QString& path) {
    const auto [startUpPath, file] = StartUpLibrary<Record>();
    return IsSameFile(path, startUpPath) ? WriteStartUpLibrary(table, startUpPath, file) : WriteLibrary(table, path);
}

template <class Record>
void NoteLibraryFileRead(const QString& path, const std::optional<FileStamp>& stamp) {
    const auto [startUpPath, file] = StartUpLibrary<Record>();
    if (IsSameFile(path, startUpPath)) file = {.unread = false, .stamp = stamp};
}

template bool SaveLibraryFile(const LibraryTable<BrushRecord>&, const QString&);
template bool SaveLibraryFile(const LibraryTable<PaintRecord>&, const QString&);
template void NoteLibraryFileRead<BrushRecord>(const QString&, const std::optional<FileStamp>&);
template void NoteLibraryFileRead<PaintRecord>(const QString&, const std::optional<FileStamp>&);
