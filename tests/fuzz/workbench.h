// What the fuzz targets share: a program that starts afresh for every input, and the things that a user would go on to
// do with what a reader has accepted.
#pragma once

#include <QByteArray>
#include <QString>

#include "formats/layer_production.h"
#include "support/scripted_prompts.h"

// While one lives, the program's records are as at start-up and the view is a small one. The current directory is a
// temporary folder that is on the map paths and holds the pictures "a.pcx" and "b.pcx", of different sizes.
class Workbench final : public LayerQuestions {
public:
    Workbench();

    // Layers are kept small, whatever is proposed.
    std::optional<BitmapTextureChoice> AskBitmapTexture(const MaterialRecord&, const BitmapTextureChoice&) override;
    std::optional<TexturemapSizeChoice> AskTexturemapSize(const MaterialRecord&, const TexturemapSizeChoice&) override;

private:
    ScriptedPrompts user_;
};

// Ends the process, which is how a fuzzer is told of a fault.
void Require(bool holds, const char* claim);

// For the readers that take a path. Returns the path.
QString PutFile(const QString& path, QByteArrayView contents);

// Makes g_Scene a square with a few layers in every map, and draws it.
void ShowSquare();

// Drags the brush across the model as the last frame shows it, and takes the stroke back.
void PaintAcrossView();

// Paints with the last few brushes and paints of the two tables.
void TryBrushesAndPaints();

// Draws g_Scene at every level, picks and paints it, and requires that it would open again once saved.
void TryScene();
