// The program's one image type: layers, alpha planes, loaded maps, the brush mask and the frame buffer.
#pragma once

#include <cstdint>
#include <vector>

#include <QImage>
#include <QRect>

#include "platform/image_files.h"

class QPainter;

// 24-bit texels are blue, green, red; 8-bit texels are grey levels. Rows are padded to a multiple of 4 bytes.
// What a row means is up to the user: layers and maps keep the picture's bottom row first, the frame buffer its top
// row.
class CDIB {
public:
    static constexpr int kMaxSide = kMaxImageSide;
    // Far more than a BMP file of 32 x 32 texels at 8 bits takes, whatever its header and coding.
    static constexpr qint64 kMaxBrushBmpBytes = 64 << 10;

    static constexpr bool IsValidSize(int width, int height) { return IsValidImageSize(width, height); }
    static constexpr int StrideFor(int width, int bitsPerPixel) { return (width * (bitsPerPixel / 8) + 3) & ~3; }
    static constexpr qint64 ByteCountFor(QSize size, int bitsPerPixel) {
        return qint64{StrideFor(size.width(), bitsPerPixel)} * size.height();
    }

    CDIB() = default;
    CDIB(CDIB&& other) noexcept { Swap(other); }
    // A copy checks the memory left as Create does, and fails as an allocation does, with std::bad_alloc. Make one with
    // CreateCopyOf, or inside TryAllocate.
    CDIB(const CDIB& other);
    CDIB& operator=(CDIB other) noexcept;
    ~CDIB() = default;

    // Each replaces the contents by zeros. On failure the image is left empty: for an invalid size, or when the image
    // would not fit in the memory left, as ExceedsAvailableMemory finds it. Every image is made here, so this is the
    // check of every image; a caller checks only what it holds besides.
    [[nodiscard]] bool Create(int width, int height, int bitsPerPixel);
    [[nodiscard]] bool Create24(int width, int height) { return Create(width, height, 24); }
    [[nodiscard]] bool Create8Grey(int width, int height) { return Create(width, height, 8); }
    [[nodiscard]] bool CreateFrameBuffer(int width, int height);
    // Reports a lack of memory by its result, and leaves the image empty then.
    [[nodiscard]] bool CreateCopyOf(const CDIB& other);
    // From the contents of a BMP file, bottom row first. An 8-bit file gives its indices, any other 24-bit colour.
    [[nodiscard]] bool ReadBmp(QByteArrayView contents);
    // Like ReadBmp, but anything other than a brush of 32 x 32 texels at 8 bits is refused with a message.
    [[nodiscard]] bool LoadBrushBmp(QByteArrayView contents);

    bool IsEmpty() const { return bits_.empty(); }
    int width() const { return width_; }
    int height() const { return height_; }
    int bitsPerPixel() const { return bitsPerPixel_; }
    int BytesPerTexel() const { return bitsPerPixel_ / 8; }
    int Stride() const { return StrideFor(width_, bitsPerPixel_); }
    std::size_t ByteCount() const { return bits_.size(); }
    QRect Bounds() const { return {0, 0, width_, height_}; }

    std::uint8_t* bits() { return bits_.data(); }
    const std::uint8_t* bits() const { return bits_.data(); }
    std::uint8_t* Row(int y) { return bits() + std::ptrdiff_t{y} * Stride(); }
    const std::uint8_t* Row(int y) const { return bits() + std::ptrdiff_t{y} * Stride(); }
    std::uint8_t* Texel(int x, int y) { return Row(y) + std::ptrdiff_t{x} * BytesPerTexel(); }
    const std::uint8_t* Texel(int x, int y) const { return Row(y) + std::ptrdiff_t{x} * BytesPerTexel(); }
    // Frame buffer only: one depth for each pixel, without row padding.
    std::int16_t* zBuffer() { return zBuffer_.data(); }
    const std::int16_t* zBuffer() const { return zBuffer_.data(); }

    // Sets every byte, the padding included.
    void Fill(std::uint8_t value);

    // Shares the texels, first row at the top; valid while the image is not created anew.
    QImage AsQImage() const;
    // Copies `area` to the same coordinates of the painter, first row at the top.
    void Draw(QPainter& painter, const QRect& area) const;

    // Compares size, depth and texels; not the padding or the z-buffer.
    bool operator==(const CDIB& other) const;

private:
    void Swap(CDIB& other) noexcept;
    QImage AreaAsQImage(const QRect& area) const;

    int width_ = 0;
    int height_ = 0;
    int bitsPerPixel_ = 0;
    std::vector<std::uint8_t> bits_;
    std::vector<std::int16_t> zBuffer_;
};

// The grey level of a 24-bit texel.
inline std::uint8_t GreyOfTexel(const std::uint8_t* texel) {
    return static_cast<std::uint8_t>((texel[0] + texel[1] + texel[2]) / 3);
}
