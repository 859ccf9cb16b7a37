// The lighting page: the strengths of the spotlight and the ambient light, and the grey behind the scene.
#pragma once

#include "app/pages/page.h"

class QCheckBox;
class QFrame;
class QSlider;

class CLightingPage : public Page {
public:
    static constexpr int kFullStrength = 0xFFFF;

    explicit CLightingPage(CVelmarisView& view);

    void Refill() override;

    // Moves the two sliders. Like every move, it takes effect at once only with Auto-Update.
    void SetStrengths(int ambient, int spotlight);
    // Stores the sliders in the preferences and redraws the scene.
    void Apply();

private:
    CommandItems ContextMenu() const override;
    void ShowPreferences();
    void ShowSwatch();
    void MakeRoomFor(int strength, QSlider& other);
    void AutoApply();

    QSlider* spotlight_;
    QSlider* ambient_;
    QSlider* backdrop_;
    QFrame* swatch_;
    QCheckBox* autoUpdate_;
};
