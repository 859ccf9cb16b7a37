#include "support/program_test.h"

#include <QDir>
#include <QFileInfo>

#include "formats/save_maps.h"
#include "library/paint_state.h"
#include "paint/brush_mask.h"
#include "paint/clone_source.h"
#include "paint/noise_field.h"
#include "paint/selection.h"
#include "paint/undo.h"
#include "platform/files.h"
#include "platform/random.h"
#include "platform/tablet.h"
#include "render/frame.h"
#include "render/last_frame.h"
#include "scene/preferences.h"
#include "scene/scene.h"

ProgramTest::ProgramTest() : previousDirectory_(QDir::currentPath()) {
    QDir::setCurrent(folder_.path());
    g_RandomState = kInitialRandomState;
    g_Scene = {};
    g_SceneLoaded = false;
    g_SkipSaveOnExit = false;
    SetPreferenceDefaults();
    g_RenderLevel = g_StillRenderLevel;
    g_LastFrame.Forget();
    ResetPaintState();
    g_CloneSource = {};
    ForgetPaintingState();
    g_PenSeen = false;
    g_CloneOffsetX = g_CloneOffsetY = 0;
    g_BrushSizeIndex = 1;
    g_BrushMask = {};
    g_NoiseSeed = 0;
    ForgetUndoRing();
    g_LastMapsDir.clear();
}

ProgramTest::~ProgramTest() {
    QDir::setCurrent(previousDirectory_);
}

QString ProgramTest::WriteFile(const QString& name, QByteArrayView contents) const {
    QString path = TempPath(name);
    QDir().mkpath(QFileInfo(path).path());
    EXPECT_TRUE(ReplaceFile(path, contents));
    return path;
}

void PrintTo(const QString& text, std::ostream* out) {
    *out << testing::PrintToString(text.toStdString());
}

void PrintTo(const QPoint& point, std::ostream* out) {
    *out << point.x() << "," << point.y();
}

void PrintTo(const QRect& rect, std::ostream* out) {
    *out << "x " << rect.left() << ".." << rect.right() << ", y " << rect.top() << ".." << rect.bottom();
}
