/*
 * Reaches the separately named fields of a paint by map or image, through tables of member
 * pointers, so that other code can loop over them.
 */
#include "library/paint_record.h"

namespace {

struct ImageFields {
    QString PaintRecord::*path;
    std::uint8_t PaintRecord::*use;
};

// The order has to be that of MapType, as in PaintImageOf. The members share one type, so the
// compiler would not notice a swap.
constexpr PerMap<std::int32_t PaintRecord::*> kMapFlags = {{&PaintRecord::ColourMap, &PaintRecord::BumpMap,
                                                            &PaintRecord::OpacityMap, &PaintRecord::SelfIlluminationMap,
                                                            &PaintRecord::ShininessMap}};

// Follows PaintImage, where self illumination comes before opacity, the reverse of the table
// above.
constexpr EnumArray<PaintImage, ImageFields, kPaintImageCount> kImageFields = {{{
    {&PaintRecord::ColourPath, &PaintRecord::UseColourBitMap},
    {&PaintRecord::BumpPath, &PaintRecord::UseBumpBitMap},
    {&PaintRecord::SelfIllumPath, &PaintRecord::UseSelfIllumBitMap},
    {&PaintRecord::OpacityPath, &PaintRecord::UseOpacityBitMap},
    {&PaintRecord::ShininessPath, &PaintRecord::UseShininessBitMap},
    {&PaintRecord::AlphaPath, &PaintRecord::UseAlphaBitMap},
}}};

}  // namespace

std::int32_t& PaintRecord::MapFlag(MapType type) {
    return this->*kMapFlags[type];
}

bool PaintRecord::HasMapFlag(MapType type) const {
    return this->*kMapFlags[type] != 0;
}

QString& PaintRecord::Path(PaintImage image) {
    return this->*kImageFields[image].path;
}

const QString& PaintRecord::Path(PaintImage image) const {
    return this->*kImageFields[image].path;
}

std::uint8_t& PaintRecord::UseFlag(PaintImage image) {
    return this->*kImageFields[image].use;
}

bool PaintRecord::Uses(PaintImage image) const {
    // A file may hold values other than 1; whatever is not 0 counts as in use.
    return this->*kImageFields[image].use != 0;
}
