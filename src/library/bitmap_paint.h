// The images of a bitmap paint, which are held only while the paint is the current one.
#pragma once

#include <QString>

#include "library/paint_record.h"

// Loads each image that the current paint uses. A file that cannot be read is reported, and the paint stops using it.
void LoadBitmapPaintImages();
void FreeBitmapPaintImages();

// Sets the current brush's spacing to one tile of the current paint, so that its dabs lie edge to edge.
void SetSpacingFromBitmapPaint();

// The image that gives the paint its size: the first one in use, so the alpha image only when it stands alone. Null
// when there is none or it is not loaded.
const CDIB* ReferenceImage(const PaintRecord& paint);

// The file that one of a paint's paths names. A relative path starts from the folder of the paint library. Where no
// file has the exact name, one that differs only in case is taken.
QString ResolvePaintImagePath(const QString& path);
