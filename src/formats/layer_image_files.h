// One layer to and from ordinary image files, with a choice of what becomes of its alpha plane.
#pragma once

#include <QImage>
#include <QString>

#include "library/paint_colour.h"
#include "scene/layer_address.h"

// Both in the order in which their dialogs offer them.
enum class LoadChoice { ImageOnly, ImageOpaque, ImageKeyedByCorner, ImageAndAlphaFile, AlphaOnly };
enum class SaveChoice { OverBlack, OverWhite, ColourOnly, AlphaOnly };

struct SaveOptions {
    SaveChoice saveChoice = SaveChoice::OverBlack;
    bool exportMesh = false;
};

// Each asks for its file or files, and reports what goes wrong. Loading returns whether the layer changed.
bool LoadLayerFromFile(const LayerAddress& layer, LoadChoice choice);
void SaveLayerToFile(const LayerAddress& layer, SaveOptions options, const QString& proposedName);

// Resamples the pictures to the layer's size. A file that cannot be read is reported and changes nothing. Only
// ImageAndAlphaFile uses `alphaPath`. Returns whether the layer changed.
bool LoadIntoLayer(CDIB& image, CDIB& alpha, LoadChoice choice, const QString& path, const QString& alphaPath = {});

// The upright picture to be saved, at the layer's depth. The composite and the base layer count as opaque. Null, after
// a message, when their alpha is asked for or memory ran out.
QImage ComposeForSave(const LayerAddress& layer, SaveChoice choice);

void DrawMeshIntoPicture(QImage& picture, int material, PaintColour colour);
