/*
 * Edits g_Scene.controllerPrefs: each control starts from the stored preference and writes back as
 * soon as the user changes it, with no step to confirm. The two functions at the end act on the
 * same window and preferences from outside.
 */
#include "app/floating/controller_window.h"

#include <QComboBox>
#include <QSlider>

#include "app/widgets/layouts.h"
#include "scene/scene.h"

namespace {

// Window managers do not minimise a tool window by itself, so this one is an ordinary window that stays on top.
constexpr Qt::WindowFlags kMinimisable = Qt::Window | Qt::WindowStaysOnTopHint;
// Leaves room for the title.
constexpr int kSliderLength = 220;

// The member pointer lets one function serve both buttons. The index is cast straight to
// ControllerAction, so the items must keep the enumerators' order.
QComboBox* ActionCombo(ControllerAction ControllerPrefs::*button) {
    auto* combo = new QComboBox;
    // By ControllerAction.
    combo->addItems({"Toggle This Window", "Light To Front", "Zoom Extents", "Reset To Front", "Toggle Single Axis",
                     "Min/Maximize This"});
    // Set before connecting, so that the starting index is not written back.
    combo->setCurrentIndex(static_cast<int>(g_Scene.controllerPrefs.*button));
    QObject::connect(combo, &QComboBox::currentIndexChanged, combo,
                     [button](int index) { g_Scene.controllerPrefs.*button = static_cast<ControllerAction>(index); });
    return combo;
}

}  // namespace

CSpaceControllerDialog::CSpaceControllerDialog(CVelmarisView& view)
    : FloatingWindow(view, "Space Controller", kMinimisable),
      singleAxis_(Check("Rotate on single axis only", g_Scene.controllerPrefs.singleAxis)) {
    SetPrompt(*singleAxis_, "Follows only the strongest of the controller's movements");
    // clicked answers only the user, so ShowSingleAxis can set the box without writing to the
    // preferences.
    connect(singleAxis_, &QCheckBox::clicked, this, [](bool on) { g_Scene.controllerPrefs.singleAxis = on; });

    auto* sensitivity = new QSlider(Qt::Horizontal);
    // The range must come before the value, which the slider would otherwise cut to its default
    // range of 0 to 99.
    sensitivity->setRange(ControllerPrefs::kMinSensitivity, ControllerPrefs::kMaxSensitivity);
    sensitivity->setMinimumWidth(kSliderLength);
    sensitivity->setValue(g_Scene.controllerPrefs.sensitivity);
    connect(sensitivity, &QSlider::valueChanged, this, [](int value) { g_Scene.controllerPrefs.sensitivity = value; });

    setLayout(Column({"Sensitivity:", sensitivity, "Left Button", ActionCombo(&ControllerPrefs::leftButtonAction),
                      "Right Button", ActionCombo(&ControllerPrefs::rightButtonAction), singleAxis_}));
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // In the middle it would lie over the dialogs.
    PlaceBesideView(Qt::AlignBottom);
}

void CSpaceControllerDialog::ShowSingleAxis() {
    singleAxis_->setChecked(g_Scene.controllerPrefs.singleAxis);
}

void MinimiseOrRestoreControllerWindow(CVelmarisView& view) {
    auto& window = GetFloatingWindow<CSpaceControllerDialog>(view);
    // Qt counts a minimised window as visible, hence the second test. A window that is hidden or
    // newly made is shown.
    if (window.isVisible() && !window.isMinimized()) {
        window.showMinimized();
    } else {
        window.showNormal();
    }
}

void ToggleControllerSingleAxis(CVelmarisView& view) {
    g_Scene.controllerPrefs.singleAxis = !g_Scene.controllerPrefs.singleAxis;
    // Looks for the window without making one; if it is made later, its constructor reads the
    // preference.
    if (auto* window = FindFloatingWindow<CSpaceControllerDialog>(view)) window->ShowSingleAxis();
}
