// Moves texels between a CDIB on one side, and upright pictures and image files on the other.
#pragma once

#include <optional>

#include <QImage>
#include <QString>

#include "platform/bytes.h"
#include "platform/image_files.h"
#include "platform/imaging.h"
#include "scene/dib.h"

// Layers and maps keep the picture's bottom row first; bitmap-paint images and the frame buffer its top row.
enum class RowOrder { BottomFirst, TopFirst };

// An upright copy, grey or 24-bit like the CDIB. Null for an empty one, or without memory.
QImage ImgFromBitmap(const CDIB& dib, RowOrder order = RowOrder::BottomFirst);

// Makes `dib` a copy of the picture at 8 or 24 bits, converting as ImgTo8BitGrey and ImgTo24Bit do. False, with `dib`
// unchanged, for a null picture or without memory.
[[nodiscard]] bool ImgGetDib(const QImage& image, int bitsPerPixel, CDIB& dib, RowOrder order = RowOrder::BottomFirst);

// The contents of an image file that shows the layer.
EncodedImage EncodeDib(const CDIB& layer, ImageFileType type);

// The same PCX file, handed to `sink` a piece at a time. False when the layer is empty or the sink refuses a piece.
[[nodiscard]] bool EncodeDibAsPcx(const CDIB& layer, const ByteSink& sink);

// Without a type, the path's extension chooses it. The file is written from the layer's own rows, with no copy of the
// picture, as ImgWriteRows writes it. A failure leaves an existing file as it was.
[[nodiscard]] ImageWrite SaveDibAsImage(const CDIB& layer, const QString& path, std::optional<ImageFileType> type = {});

enum class DibRead {
    Read,
    Unreadable,     // missing, damaged, larger than it may be, or of another size than the one asked for
    OutOfMemory,    // decoding it would not fit in the memory left
    MissingPolicy,  // the imaging library's limits do not allow it, for want of the program's policy (ImageResult)
};

// Makes `layer` the file's picture, at the file's size, or only at `size` when one is given. At 8 bits a file's indices
// are taken as grey levels. On failure `layer` is unchanged, and the user is told of a file that cannot be read unless
// the path is blank, and of a file missing from the installation; of a lack of memory, the caller tells.
[[nodiscard]] DibRead LoadImageIntoDib(CDIB& layer, const QString& path, int bitsPerPixel,
                                       qint64 maxFileBytes = kMaxImageFileBytes, std::optional<QSize> size = {});

// Tells the user that the file could not be read.
void ReportImageLoadError(const QString& path);
// Tells the user why the file was not written, if it was not.
void ReportImageWrite(ImageWrite written, const QString& path);
