// Puts the questions of layer production to the user, in the Bitmap Texture and Texturemap Size dialogs.
#pragma once

#include "formats/layer_production.h"

class QWidget;

class LayerQuestionDialogs final : public LayerQuestions {
public:
    explicit LayerQuestionDialogs(QWidget* parent) : parent_(parent) {}

    std::optional<BitmapTextureChoice> AskBitmapTexture(const MaterialRecord& material,
                                                        const BitmapTextureChoice& proposal) override;
    std::optional<TexturemapSizeChoice> AskTexturemapSize(const MaterialRecord& material,
                                                          const TexturemapSizeChoice& proposal) override;

private:
    QWidget* parent_;
};
