// The project file as bytes: everything of a project but the images of its layers.
#pragma once

#include <cstdint>
#include <variant>

#include <QByteArray>
#include <QRect>

#include "formats/project/settings_section.h"
#include "scene/scene.h"

// What the header holds besides the counts of the scene.
struct ProjectHeader {
    QRect windowRect;
    ViewBlock view;
    NavigationMode navigationMode = NavigationMode::None;
    std::uint8_t wireAcceleration = 1;
    bool paintingWizard = false;
    std::int32_t cursorId = kArrowCursor;
    std::int32_t beepOnWarning = 1;
    std::uint8_t useUndo = 0;
    std::int32_t undoBufferSize = 0;
};

struct Project {
    ProjectHeader header;
    SceneData scene;  // its layers have names, but no images yet
    ProjectSettings settings;
    QString layerExtension;  // of the layer files that go with this version
};

// Whether the file begins as a project file does, of any version.
bool IsProjectFile(const QString& path);

// The program's present scene and settings. For work done inside TryAllocate: fails with std::bad_alloc, before it
// holds anything, when the file would not fit in the memory left.
QByteArray EncodeProject(const QRect& windowRect);

// The project, checked throughout, or the message that refuses it. Changes nothing in the program.
std::variant<Project, QString> DecodeProject(QByteArrayView bytes);

// Makes the project the program's scene and settings. Its layers must have been given their images.
void ApplyProject(Project project);
