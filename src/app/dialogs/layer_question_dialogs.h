// Puts the questions of layer production to the user, in the Bitmap Texture and Texturemap Size dialogs.
#pragma once

#include "formats/layer_production.h"

class LayerQuestionDialogs final : public LayerQuestions {
public:
    std::optional<BitmapTextureChoice> AskBitmapTexture(const MaterialRecord& material,
                                                        const BitmapTextureChoice& proposal) override;
    std::optional<TexturemapSizeChoice> AskTexturemapSize(const MaterialRecord& material,
                                                          const TexturemapSizeChoice& proposal) override;
};
