/*
 * Lets the user set up the lights and backdrop on sliders and copies them to the preference
 * globals in Apply, which also redraws the scene. Until then the sliders may differ from the
 * preferences, unless Auto-Update is ticked, in which case every user move ends in Apply. The two
 * light sliders share one total, so raising one can push the other down. Moves made by code go
 * through MoveQuietly, which bypasses all of these reactions.
 */
#include "app/pages/lighting_page.h"

#include <QCheckBox>
#include <QSlider>

#include "app/artwork.h"
#include "app/command_ids.h"
#include "app/views/main_view.h"
#include "app/widgets/layouts.h"
#include "scene/preferences.h"

namespace {

// The renderer's light values hold no more than this, from both lights together.
constexpr int kTotalStrength = 0x10000;
constexpr int kWhite = 255;
constexpr int kIconSide = 24;
constexpr QSize kSwatchSize(40, 24);

QSlider* Slider(int maximum, const QString& prompt) {
    constexpr int kSteps = 128;
    constexpr int kPages = 16;
    auto* slider = new QSlider(Qt::Horizontal);
    slider->setMaximum(maximum);
    // Adding 1 makes the divisions come out even: a maximum of 65535 gives steps of 512 and pages
    // of 4096, and 255 gives 2 and 16.
    slider->setSingleStep((maximum + 1) / kSteps);
    slider->setPageStep((maximum + 1) / kPages);
    SetPrompt(*slider, prompt);
    return slider;
}

QLabel* IconLabel(const QString& name) {
    auto* label = new QLabel;
    label->setPixmap(Icon(name).pixmap(kIconSide));
    return label;
}

// Blocks valueChanged, so a move made by code neither pushes the other light slider nor applies
// anything.
void MoveQuietly(QSlider& slider, int position) {
    const QSignalBlocker quiet(slider);
    slider.setValue(position);
}

}  // namespace

CLightingPage::CLightingPage(CVelmarisView& view)
    : Page(view),
      spotlight_(Slider(kFullStrength, "Sets the strength of the spotlight")),
      ambient_(Slider(kFullStrength, "Sets the strength of the light that comes from all sides")),
      backdrop_(Slider(kWhite, "Sets the grey behind the scene")),
      swatch_(new QFrame),
      autoUpdate_(new QCheckBox("Auto-&Update")) {
    swatch_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    swatch_->setAutoFillBackground(true);
    swatch_->setFixedSize(kSwatchSize);
    SetPrompt(*autoUpdate_, "Applies every move of a slider at once");
    SetContents(Column({
        Group("Light Intensity", Column({"Spotlight Strength", Row({IconLabel("spotlight"), spotlight_}),
                                         "Ambient Strength", Row({IconLabel("ambient"), ambient_})})),
        Group("Backdrop Colour", Row({backdrop_, swatch_})),
        Row({autoUpdate_, kStretch, Button("&Apply", "Applies these settings to the scene", [this] { Apply(); })}),
        kStretch,
    }));

    connect(spotlight_, &QSlider::valueChanged, this, [this](int strength) { MakeRoomFor(strength, *ambient_); });
    connect(ambient_, &QSlider::valueChanged, this, [this](int strength) { MakeRoomFor(strength, *spotlight_); });
    connect(backdrop_, &QSlider::valueChanged, this, &CLightingPage::ShowSwatch);
    // Qt calls slots in the order they were connected, so AutoApply must be connected last: it
    // then stores the strengths after MakeRoomFor has adjusted them.
    for (const QSlider* slider : {spotlight_, ambient_, backdrop_}) {
        connect(slider, &QSlider::valueChanged, this, &CLightingPage::AutoApply);
    }
    connect(autoUpdate_, &QCheckBox::clicked, this, [](bool on) { g_AutoUpdate = on; });

    ShowPreferences();
    connect(&view, &CVelmarisView::SceneReplaced, this, &CLightingPage::ShowPreferences);
}

// Restores only the backdrop, so strengths that are not yet applied stay on their sliders. The
// quiet move does not reach ShowSwatch, hence the direct call.
void CLightingPage::Refill() {
    MoveQuietly(*backdrop_, g_BackgroundColour);
    ShowSwatch();
}

// Both moves are quiet, so neither slider displaces the other and the pair is applied once, not
// twice. MakeRoomFor does not run, so the values are taken as given.
void CLightingPage::SetStrengths(int ambient, int spotlight) {
    MoveQuietly(*ambient_, ambient);
    MoveQuietly(*spotlight_, spotlight);
    AutoApply();
}

void CLightingPage::Apply() {
    g_AmbientLevel = ambient_->value();
    g_DiffuseLevel = spotlight_->value();
    // The slider's maximum of 255 makes the value fit the byte.
    g_BackgroundColour = static_cast<std::uint8_t>(backdrop_->value());
    View().RedrawViewSoon();
}

CommandItems CLightingPage::ContextMenu() const {
    return {ID_APPLY_LIGHTING,  kSeparator,         {ID_LIGHT_TO_FRONT, "&Light To Front"},
            kSeparator,         ID_AMBIENT_TO_FULL, ID_SPOT_TO_FULL,
            ID_AMBIENT_SPOT_MIX};
}

void CLightingPage::ShowPreferences() {
    MoveQuietly(*spotlight_, g_DiffuseLevel);
    MoveQuietly(*ambient_, g_AmbientLevel);
    autoUpdate_->setChecked(g_AutoUpdate);
    // The qualified name makes this a non-virtual call, which suits its use from the constructor.
    CLightingPage::Refill();
}

void CLightingPage::ShowSwatch() {
    const int grey = backdrop_->value();
    QPalette colours = swatch_->palette();
    colours.setColor(QPalette::Window, QColor(grey, grey, grey));
    swatch_->setPalette(colours);
}

// Lowers the other light just enough to keep the total: moving one to 50000 while the other is at
// 20000 takes the other down to 15536.
void CLightingPage::MakeRoomFor(int strength, QSlider& other) {
    if (strength + other.value() > kTotalStrength) MoveQuietly(other, kTotalStrength - strength);
}

void CLightingPage::AutoApply() {
    if (autoUpdate_->isChecked()) Apply();
}
