/*
 * Creates, copies, compares and draws images whose texels lie in one byte vector, with a second
 * vector of depths for frame buffers. Each way of making an image checks the memory left before it
 * allocates. The size fields are filled in last, so that a failed Create leaves the image empty.
 */
#include "scene/dib.h"

#include <algorithm>
#include <utility>

#include <QPainter>

#include "platform/memory.h"
#include "platform/system_memory.h"

CDIB::CDIB(const CDIB& other) : width_(other.width_), height_(other.height_), bitsPerPixel_(other.bitsPerPixel_) {
    const std::size_t bytes = other.ByteCount() + other.zBuffer_.size() * sizeof(std::int16_t);
    if (bytes > 0) RequireAvailableMemory(static_cast<std::int64_t>(bytes));
    // Assigned here and not in the initialiser list, because the memory for both vectors must be
    // checked before either is allocated.
    bits_ = other.bits_;
    zBuffer_ = other.zBuffer_;
}

// The argument is taken by value, so a copy that throws does so before this image has changed.
CDIB& CDIB::operator=(CDIB other) noexcept {
    Swap(other);
    return *this;
}

void CDIB::Swap(CDIB& other) noexcept {
    std::swap(width_, other.width_);
    std::swap(height_, other.height_);
    std::swap(bitsPerPixel_, other.bitsPerPixel_);
    bits_.swap(other.bits_);
    zBuffer_.swap(other.zBuffer_);
}

bool CDIB::Create(int width, int height, int bitsPerPixel) {
    *this = {};
    if (!IsValidSize(width, height) || (bitsPerPixel != 8 && bitsPerPixel != 24)) return false;
    const std::size_t size = ByteCountFor({width, height}, bitsPerPixel);
    // The system would promise the texels anyway, and end the program once they were used.
    if (!TryAllocate([&] {
            RequireAvailableMemory(static_cast<std::int64_t>(size));
            bits_.reserve(size);
        })) {
        return false;
    }
    // Stands between reserve and resize: resize is the first to write to the memory, and it stays
    // within the reserved capacity, so the address given here remains right.
    PreferLargePages(bits_.data(), size);
    bits_.resize(size);
    width_ = width;
    height_ = height;
    bitsPerPixel_ = bitsPerPixel;
    return true;
}

bool CDIB::CreateFrameBuffer(int width, int height) {
    const auto depths = static_cast<std::size_t>(width) * height;
    if (Create24(width, height) && TryAllocate([&] {
            RequireAvailableMemory(static_cast<std::int64_t>(depths * sizeof(std::int16_t)));
            zBuffer_.resize(depths);
        })) {
        return true;
    }
    *this = {};
    return false;
}

bool CDIB::CreateCopyOf(const CDIB& other) {
    *this = {};
    return TryAllocate([&] { *this = other; });
}

void CDIB::Fill(std::uint8_t value) {
    std::ranges::fill(bits_, value);
}

QImage CDIB::AsQImage() const {
    return AreaAsQImage(Bounds());
}

QImage CDIB::AreaAsQImage(const QRect& area) const {
    if (area.isEmpty()) return {};
    return {Texel(area.x(), area.y()), area.width(), area.height(), Stride(),
            bitsPerPixel_ == 24 ? QImage::Format_BGR888 : QImage::Format_Grayscale8};
}

void CDIB::Draw(QPainter& painter, const QRect& area) const {
    // AreaAsQImage does not check its area against the image, so the clipping has to come first.
    const QRect inside = area & Bounds();
    painter.drawImage(inside.topLeft(), AreaAsQImage(inside));
}

bool CDIB::operator==(const CDIB& other) const {
    if (Bounds() != other.Bounds() || bitsPerPixel_ != other.bitsPerPixel_) return false;
    for (int y = 0; y < height_; ++y) {
        // Stops at the end of the last texel: of a 24-bit row of 5 texels, 15 of the 16 bytes are
        // compared.
        if (!std::equal(Row(y), Texel(width_, y), other.Row(y))) return false;
    }
    return true;
}
