// A paint: what a dab does to the texels under it, and to which maps.
#pragma once

#include <cstdint>

#include <QString>

#include "scene/dib.h"
#include "scene/map_type.h"

// Any other value paints as Default.
enum class PaintType : std::int32_t {
    Default = 1,
    Darken,
    Lighten,
    Desaturate,
    Gradient,
    Multiply,
    Pointillist,
    Chiaroscuro,
    Inverse,
    ReplacePaint,
    Checkers,
    AlphaCheckers,
    Blur,
    SelfMasking,
    Brushed,
    Halo,
    RandomiseLuma,
    Drybrush,
    AlphaMasked,
    AlphaIntensify,
    AlphaRemover,
    Rainbow,
    HorizontalBands,
    VerticalBands,
    Spread,
    Smudge,
    SmudgeAndPaint,
    Marbled,
    CloudEffect,
    BitmapPaint = 5000,
};
inline constexpr int kPaintTypeCount = static_cast<int>(PaintType::CloudEffect);

// Wash paints only where the bump layer is at most AOELevel, Highlight only where it is at least that.
enum class WashMode : std::uint8_t { Normal, Wash, Highlight };
enum class TileSequence : std::int32_t { Sequential, Random };

// The images of a bitmap paint.
enum class PaintImage : std::uint8_t { Colour, Bump, SelfIllum, Opacity, Shininess, Alpha };
inline constexpr int kPaintImageCount = 6;
inline constexpr std::array<PaintImage, kPaintImageCount> kPaintImages = {PaintImage::Colour,    PaintImage::Bump,
                                                                          PaintImage::SelfIllum, PaintImage::Opacity,
                                                                          PaintImage::Shininess, PaintImage::Alpha};

constexpr PaintImage PaintImageOf(MapType type) {
    using enum PaintImage;
    return PerMap<PaintImage>{{Colour, Bump, Opacity, SelfIllum, Shininess}}[type];
}

// The fields are named after their keys in library files, and start at the values of a new paint. The ranges given are
// the editor's: libraries and projects can hold anything, so values are limited where they are used.
struct PaintRecord {
    QString Name;
    QString Notes;
    WashMode WashHighlight = WashMode::Normal;
    std::int32_t AOELevel = 128;
    std::int32_t ColourMap = 1;
    std::int32_t SelfIlluminationMap = 0;
    std::int32_t BumpMap = 0;
    std::int32_t ShininessMap = 0;
    std::int32_t OpacityMap = 0;
    PaintType SpecialPaintNo = PaintType::Default;
    std::int32_t SpecialA = 128;  // 1 to 255; the meaning depends on the type
    std::int32_t SpecialB = 128;
    std::int32_t Reserved = 0;   // only carried through project files
    std::int32_t Wetness = 0;    // only shown
    std::int32_t Dirtiness = 0;  // 0 to 255: random variation of the painted values

    // A bitmap paint takes its values from images.
    std::int32_t BitmapPaint = 0;
    std::int32_t XTiling = 1;  // 1 to 100: the images are cut into this many tiles, one for each dab
    std::int32_t YTiling = 1;
    ::TileSequence TileSequence = ::TileSequence::Sequential;
    QString ColourPath, BumpPath, SelfIllumPath, ShininessPath, OpacityPath, AlphaPath;
    std::uint8_t UseColourBitMap = 0;
    std::uint8_t UseBumpBitMap = 0;
    std::uint8_t UseSelfIllumBitMap = 0;
    std::uint8_t UseOpacityBitMap = 0;
    std::uint8_t UseShininessBitMap = 0;
    std::uint8_t UseAlphaBitMap = 0;
    std::uint8_t AlphaFromTopLeft = 0;  // pixels equal to the reference image's first one paint nothing
    bool ImagesLoaded = false;
    EnumArray<PaintImage, CDIB, kPaintImageCount> Images;  // top row first; held only while the paint is current

    // Made by New and not yet accepted in the editor. Never stored.
    bool isPlaceholder = false;

    // The fields above, by map or image.
    std::int32_t& MapFlag(MapType type);
    bool HasMapFlag(MapType type) const;
    QString& Path(PaintImage image);
    const QString& Path(PaintImage image) const;
    std::uint8_t& UseFlag(PaintImage image);
    bool Uses(PaintImage image) const;

    // By its images for a bitmap paint, by its map flags otherwise.
    bool Paints(MapType type) const { return BitmapPaint ? Uses(PaintImageOf(type)) : HasMapFlag(type); }

    bool operator==(const PaintRecord&) const = default;
};
