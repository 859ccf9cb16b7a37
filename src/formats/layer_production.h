// Turning the maps of a freshly imported scene into the layer stacks that are painted.
#pragma once

#include <optional>

#include <QSize>
#include <QString>

#include "scene/scene.h"

// How a map gets into a layer of another size.
enum class MapPlacement {
    Scale,  // stretched over the layer
    Tile,   // repeated from the bottom-left corner
    Decal,  // once, in the middle
};

// What becomes of a material without any map.
struct BitmapTextureChoice {
    bool generate = true;  // a colour map filled with the material's colour; otherwise it cannot be painted
    QSize size{300, 300};
};

// How maps of different sizes are brought to one.
struct TexturemapSizeChoice {
    QSize size;
    PerMap<MapPlacement> placements;
};

// The two questions of layer production. Each is given the answer to start from, and yields nothing when cancelled.
class LayerQuestions {
public:
    virtual ~LayerQuestions() = default;

    virtual std::optional<BitmapTextureChoice> AskBitmapTexture(const MaterialRecord& material,
                                                                const BitmapTextureChoice& proposal) = 0;
    virtual std::optional<TexturemapSizeChoice> AskTexturemapSize(const MaterialRecord& material,
                                                                  const TexturemapSizeChoice& proposal) = 0;
};

// Builds the stacks of every material from the images (24-bit or grey) in its map slots, and frees those images.
// False, leaving no material paintable, when the user cancelled or memory ran out, which has then been reported.
[[nodiscard]] bool ProduceLayers(SceneData& scene, LayerQuestions& questions);
