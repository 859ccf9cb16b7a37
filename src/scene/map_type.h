// The five kinds of map that a material carries, and all that differs between them. Code that works per map loops over
// one of the orders here and looks the rest up in MapInfo.
#pragma once

#include <array>
#include <cstdint>

enum class MapType : std::uint8_t { Colour, Bump, Opacity, SelfIllum, Shininess };
inline constexpr int kMapTypeCount = 5;

// A material's texture-map references. Texture2 is stored in projects but never loaded.
enum class MapSlotIndex : std::uint8_t { Colour, Texture2, Opacity, Bump, Shininess, SelfIllum };
inline constexpr int kMapSlotCount = 6;

// The order in which the user interface offers the maps.
enum class MapChoice : std::uint8_t { Colour, SelfIllum, Bump, Shininess, Opacity };

// An array that only its enumeration can index, so that the orders cannot be mixed up.
template <class Enum, class T, int Size>
struct EnumArray {
    std::array<T, Size> values{};

    static constexpr EnumArray Filled(const T& value) {
        EnumArray array;
        array.values.fill(value);
        return array;
    }

    constexpr T& operator[](Enum index) { return values[static_cast<int>(index)]; }
    constexpr const T& operator[](Enum index) const { return values[static_cast<int>(index)]; }
    constexpr auto begin() { return values.begin(); }
    constexpr auto begin() const { return values.begin(); }
    constexpr auto end() { return values.end(); }
    constexpr auto end() const { return values.end(); }
    bool operator==(const EnumArray&) const = default;
};

template <class T>
using PerMap = EnumArray<MapType, T, kMapTypeCount>;
using MapFlags = PerMap<bool>;
inline constexpr MapFlags kAllMaps = MapFlags::Filled(true);

using MapOrder = std::array<MapType, kMapTypeCount>;

// Layer stacks, in memory and in projects.
inline constexpr MapOrder kMapTypes = {MapType::Colour, MapType::Bump, MapType::Opacity, MapType::SelfIllum,
                                       MapType::Shininess};
// The user interface, and the order in which a dab paints a texel's maps.
inline constexpr MapOrder kMapChoiceOrder = {MapType::Colour, MapType::SelfIllum, MapType::Bump, MapType::Shininess,
                                             MapType::Opacity};
// Map slots, and the host's map records.
inline constexpr MapOrder kMapSlotOrder = {MapType::Colour, MapType::Opacity, MapType::Bump, MapType::Shininess,
                                           MapType::SelfIllum};
// The images of a bitmap paint, the planes of the floater, and layer production.
inline constexpr MapOrder kMapImageOrder = {MapType::Colour, MapType::Bump, MapType::SelfIllum, MapType::Opacity,
                                            MapType::Shininess};

constexpr MapType MapTypeOf(MapChoice choice) {
    return kMapChoiceOrder[static_cast<int>(choice)];
}

struct MapTypeInfo {
    const char* name;       // in full, for labels and messages
    const char* shortName;  // where room is tight
    const char* baseLayerName;
    char fileLetter;  // in the names of a project's layer files
    MapSlotIndex slot;
    int bitsPerPixel;
    std::uint8_t neutralValue;    // of a map that has not been loaded or painted
    std::uint8_t compositeStart;  // what lies beneath the base layer
};

inline constexpr PerMap<MapTypeInfo> kMapTypeTable = {{{
    {"Colour", "Colour", "Colour Base Layer", 'C', MapSlotIndex::Colour, 24, 128, 128},
    {"Bump", "Bump", "Bump Base Layer", 'B', MapSlotIndex::Bump, 8, 128, 128},
    {"Opacity", "Opacity", "Opacity Base Layer", 'O', MapSlotIndex::Opacity, 8, 255, 0},
    {"Self Illumination", "Illum", "Illum Base Layer", 'I', MapSlotIndex::SelfIllum, 8, 0, 0},
    {"Shininess", "Shiny", "Shininess Base Layer", 'S', MapSlotIndex::Shininess, 8, 0, 0},
}}};

constexpr const MapTypeInfo& MapInfo(MapType type) {
    return kMapTypeTable[type];
}
