/*
 * Loads the current paint's images from disk, frees them, and derives the brush's spacing from
 * their size. All of it works on the current paint and brush of g_PaintState. ImagesLoaded is set
 * only after the whole loop has run, so ReferenceImage gives null, and SetSpacingFromBitmapPaint
 * changes nothing, until LoadBitmapPaintImages has succeeded.
 */
#include "library/bitmap_paint.h"

#include <QFileInfo>

#include "library/paint_state.h"
#include "platform/paths.h"
#include "platform/prompts.h"
#include "scene/dib_files.h"

void LoadBitmapPaintImages() {
    PaintRecord& paint = g_PaintState.currentPaint();
    FreeBitmapPaintImages();
    for (const PaintImage image : kPaintImages) {
        if (!paint.Uses(image)) continue;
        const QString path = ResolvePaintImagePath(paint.Path(image));
        const auto [picture, outOfMemory, missingPolicy] = ImgReadFile(path);
        if (outOfMemory || missingPolicy) {
            // Images are held all or not at all: those loaded before the failure go too, and
            // ImagesLoaded stays false.
            FreeBitmapPaintImages();
            return missingPolicy ? ReportMissingPolicy() : ReportOutOfMemory();
        }
        paint.UseFlag(image) = !picture.isNull();
        if (picture.isNull()) {
            TellUser(path +
                     "  -  file load error.  Bitmap paint will ignore this map.\nCheck path in bitmap paint options.");
        } else if (!ImgGetDib(picture, image == PaintImage::Colour ? 24 : 8, paint.Images[image], RowOrder::TopFirst)) {
            FreeBitmapPaintImages();
            return ReportOutOfMemory();
        }
    }
    paint.ImagesLoaded = true;
}

void FreeBitmapPaintImages() {
    PaintRecord& paint = g_PaintState.currentPaint();
    // PaintRecord's == compares these two fields as well, so a paint with images differs from its
    // stored copy.
    paint.Images = {};
    paint.ImagesLoaded = false;
}

void SetSpacingFromBitmapPaint() {
    PaintRecord& paint = g_PaintState.currentPaint();
    const CDIB* reference = ReferenceImage(paint);
    if (!reference) return;
    // A library can hold a tiling of 0, which would divide by zero below. The 1 is kept in the
    // paint.
    if (paint.XTiling == 0) paint.XTiling = 1;
    if (paint.YTiling == 0) paint.YTiling = 1;

    const auto scaled = [](int tileSide) {
        return static_cast<std::int32_t>(static_cast<float>(tileSide) * g_PaintState.LimitedBitmapPaintScale());
    };
    // The whole-number division comes first: 256 texels in 3 tiles give 85, and a scale of 1.5
    // makes that 127.
    g_PaintState.currentBrush().XSpacing = scaled(reference->width() / paint.XTiling);
    g_PaintState.currentBrush().YSpacing = scaled(reference->height() / paint.YTiling);
}

const CDIB* ReferenceImage(const PaintRecord& paint) {
    if (!paint.ImagesLoaded) return nullptr;
    for (const PaintImage image : kPaintImages) {
        // The first image in use decides even when it is empty; the search does not go on to the
        // next.
        if (paint.Uses(image)) return paint.Images[image].IsEmpty() ? nullptr : &paint.Images[image];
    }
    return nullptr;
}

QString ResolvePaintImagePath(const QString& path) {
    const QString resolved =
        IsAbsolutePath(path) ? path : QFileInfo(g_PaintState.paintLibraryPath).absolutePath() + u'/' + path;
    // Without a match the path that was tried comes back, so the load error can name it.
    return FindFile(resolved).value_or(resolved);
}
