/*
 * Lets the user edit the colours, strength and map values in g_PaintState through bars, number
 * boxes, swatches and a menu. A control writes its value there and emits the view's
 * ColoursChanged, and the constructor's connection brings that back to LoadColourPicker, which
 * reads the whole state again. The bars for hue, lightness and saturation go through Store, which
 * also keeps the markers' exact places. The Add Custom button holds a pending state that the next
 * click on a custom cell uses up and that other clicks in the window cancel.
 */
#include "app/floating/colour_picker.h"

#include <algorithm>
#include <utility>

#include <QGridLayout>
#include <QLineEdit>

#include "app/floating/colour_field.h"
#include "app/floating/picker_images.h"
#include "app/widgets/context_menu.h"
#include "app/widgets/layouts.h"
#include "app/widgets/number_slider.h"
#include "app/widgets/swatch.h"
#include "platform/text.h"

namespace {

// The ids count on from 32945, so Desaturate is 32954. Their order here has no bearing on the
// menu, whose order is given in contextMenuEvent.
enum MenuCommand {
    kPickBlack = 32945,
    kPickWhite,
    kSwapColours,
    kPickRed,
    kPickGreen,
    kPickBlue,
    kPickCyan,
    kPickMagenta,
    kPickYellow,
    kDesaturate,
};

constexpr PaintColour kBlack = MakeColour(0, 0, 0);
constexpr PaintColour kWhite = MakeColour(255, 255, 255);

constexpr std::pair<const char*, MapType> kMapValues[] = {
    {"Bump", MapType::Bump}, {"Illum", MapType::SelfIllum}, {"Shine", MapType::Shininess}, {"Opac", MapType::Opacity}};
// With the component's place in a PaintColour.
constexpr std::pair<const char*, int> kComponents[] = {{"Red", 0}, {"Green", 8}, {"Blue", 16}};

constexpr int kSquareSide = 176;
constexpr int kGapBetweenParts = 8;
constexpr QSize kColourSwatchSize(48, 34);
constexpr QSize kSmallSwatchSize(20, 20);
constexpr int kCustomRows = 3;
constexpr int kCustomSpacing = 3;

// kLevelColumnCount must stay last, since the custom colours span that many columns.
enum LevelColumn { kNameColumn, kBarColumn, kSwatchColumn, kBoxColumn, kLevelColumnCount };

}  // namespace

CColourPicker::CColourPicker(CVelmarisView& view) : FloatingWindow(view, "Colour Picker"), commands_(*this) {
    // The full part is built first because the strut below needs its height. It sits in a widget
    // of its own so that one call can show or hide it.
    fullPart_ = Holder(FullPart());
    fullPart_->setContentsMargins(kGapBetweenParts, 0, 0, 0);
    QBoxLayout* parts = Row({ConcisePart(), fullPart_});
    setLayout(parts);
    // Makes the window shrink or grow to fit when the full part is hidden or shown.
    parts->setSizeConstraint(QLayout::SetFixedSize);
    // The window is as high in one layout as in the other.
    parts->addStrut(fullPart_->sizeHint().height());
    AddMenuCommands();

    connect(&view, &CVelmarisView::ColoursChanged, this, [this](bool pickerFollows) {
        if (pickerFollows) LoadColourPicker();
    });
    connect(&view, &CVelmarisView::SceneReplaced, this, &CColourPicker::LoadColourPicker);
    // Comes before the placing, which goes by the size hint, and that depends on whether the full
    // part is visible.
    LoadColourPicker();
    PlaceBesideView(Qt::AlignTop);
}

CColourPicker::~CColourPicker() {
    // A box would hand in its text on losing the focus, when there is no picker left to take it.
    for (const Level& level : levels_) level.box->disconnect(this);
}

QLayout* CColourPicker::ConcisePart() {
    // On this field x is the hue and y the saturation, while HlsColour takes hue, lightness,
    // saturation. The part that the square does not set is taken from hls_.
    hueSatSquare_ = Field("Hue and saturation", Qt::Horizontal | Qt::Vertical, [this](QPoint value) {
        SetSelected({value.x(), hls_.lightness, value.y()});
    });
    hueSatSquare_->SetPicture(HueSaturationImage());
    hueSatSquare_->setMinimumSize(kSquareSide, kSquareSide);
    lightnessBar_ = Field("Lightness", Qt::Vertical, [this](QPoint value) {
        SetSelected({hls_.hue, value.y(), hls_.saturation});
    });
    // Bypasses Store, as the strength is no part of the selected colour: Selected() strips it, so
    // the kept hls_ stays valid.
    strengthBar_ = Field("Strength", Qt::Horizontal, [this](QPoint value) {
        g_PaintState.foreground = WithStrength(g_PaintState.foreground, value.x());
        emit View().ColoursChanged();
    });

    foreSwatch_ = ColourSwatch("foreground", true);
    backSwatch_ = ColourSwatch("background", false);
    // No colour changes here, so the window is reloaded directly and no signal is sent.
    layoutButton_ = Button("", "Shows or hides the map values, the custom colours and red, green and blue", [this] {
        g_PaintState.fullColourPicker = !g_PaintState.fullColourPicker;
        LoadColourPicker();
    });
    return Column({Row({hueSatSquare_, lightnessBar_}), strengthBar_,
                   Row({"Fore", {foreSwatch_, 1}, "Back", {backSwatch_, 1}}), layoutButton_});
}

QLayout* CColourPicker::FullPart() {
    auto* grid = new QGridLayout;
    for (const auto& [name, type] : kMapValues) {
        AddLevel(
            *grid, name, RampImage(kBlack, kWhite), new Swatch(kSmallSwatchSize),
            [type = type] { return g_PaintState.LimitedMapValue(type); },
            [this, type = type](int value) {
                g_PaintState.MapValue(type) = value;
                emit View().ColoursChanged();
            });
    }
    // rowCount() is the next free row: the four map values fill rows 0 to 3, the custom colours
    // take row 4 and red, green and blue follow from row 5.
    grid->addLayout(CustomColours(), grid->rowCount(), 0, 1, kLevelColumnCount);
    for (const auto& [name, shift] : kComponents) {
        // Serves both as the end of the ramp and as the component's mask. For green it is 0xFF00:
        // in 0x804020 the bar reads 0x40, and writing 0x10 clears those bits and gives 0x801020.
        const PaintColour pure = 0xFFU << shift;
        AddLevel(
            *grid, name, RampImage(kWhite, pure), nullptr,
            [this, shift = shift] { return static_cast<int>(Selected() >> shift & 0xFF); },
            [this, pure, shift = shift](int value) { SetSelected((Selected() & ~pure) | value << shift); });
    }
    return grid;
}

QLayout* CColourPicker::CustomColours() {
    auto* cells = new QGridLayout;
    cells->setSpacing(kCustomSpacing);
    // Fills the cells column by column: with three rows, index 4 lands in row 1 of column 1.
    for (int index = 0; index < kCustomColourCount; ++index) {
        Swatch* cell = customCells_[index] = new Swatch(kSmallSwatchSize);
        SetPrompt(*cell, QString("Custom colour %1").arg(index + 1));
        connect(cell, &Swatch::pressed, this, [this, index] { UseCustomColour(index); });
        cells->addWidget(cell, index % kCustomRows, index / kCustomRows);
    }
    // The handler is empty because only the checked state matters; UseCustomColour reads it.
    addCustom_ = Button("Add Custom", "Keeps the colour in the next custom colour that you click", [] {});
    addCustom_->setCheckable(true);
    return Row({{cells, 1}, addCustom_});
}

Swatch* CColourPicker::ColourSwatch(const QString& name, bool foreground) {
    auto* swatch = new Swatch(kColourSwatchSize);
    swatch->setCheckable(true);
    swatch->setAutoExclusive(true);
    swatch->setChecked(foreground == editingForeground_);
    SetPrompt(*swatch, "Chooses the " + name + " colour for editing");
    // Uses clicked, which setChecked does not emit, so setting the initial state above runs none
    // of this.
    connect(swatch, &Swatch::clicked, this, [this, foreground] {
        addCustom_->setChecked(false);
        editingForeground_ = foreground;
        LoadColourPicker();
    });
    return swatch;
}

// Wraps each pick so that using a bar first cancels a pending Add Custom.
ColourField* CColourPicker::Field(const QString& name, Qt::Orientations axes, std::function<void(QPoint)> pick) {
    auto* field = new ColourField(axes);
    SetPrompt(*field, name);
    connect(field, &ColourField::Picked, this, [this, pick = std::move(pick)](QPoint value) {
        addCustom_->setChecked(false);
        pick(value);
    });
    return field;
}

// Adds one row to the grid. Bar and box each keep a copy of `write`, while `read` moves into
// levels_ for LoadColourPicker to call.
void CColourPicker::AddLevel(QGridLayout& grid, const QString& name, const QImage& ramp, Swatch* swatch,
                             std::function<int()> read, const std::function<void(int)>& write) {
    ColourField* bar = Field(name, Qt::Horizontal, [write](QPoint value) { write(value.x()); });
    bar->SetPicture(ramp);
    QLineEdit* box = NumberBox();
    SetPrompt(*box, name + ", from 0 to 255");
    // editingFinished also comes when the focus merely leaves the box, so text that the user has
    // not touched is not written. A parsed 300 is stored as 255.
    connect(box, &QLineEdit::editingFinished, this, [box, write] {
        if (box->isModified()) write(std::clamp(ParseInteger(box->text()), 0, 255));
    });
    levels_.push_back({std::move(read), bar, box, swatch});

    // An empty QGridLayout already reports one row, so without the test the first level would land
    // in row 1. A level without a swatch lets its bar take that column too.
    const int row = grid.count() == 0 ? 0 : grid.rowCount();
    grid.addWidget(new QLabel(name), row, kNameColumn);
    grid.addWidget(bar, row, kBarColumn, 1, swatch ? 1 : 2);
    if (swatch) grid.addWidget(swatch, row, kSwatchColumn);
    grid.addWidget(box, row, kBoxColumn);
}

void CColourPicker::AddMenuCommands() {
    const auto pick = [this](int id, const char* text, PaintColour colour) {
        return Command{.id = id, .text = text, .handler = [this, colour] { SetSelected(colour); }};
    };
    commands_.Add({
        pick(kPickBlack, "Blac&k", kBlack),
        pick(kPickWhite, "&White", kWhite),
        pick(kPickRed, "&Red", MakeColour(255, 0, 0)),
        pick(kPickGreen, "&Green", MakeColour(0, 255, 0)),
        pick(kPickBlue, "&Blue", MakeColour(0, 0, 255)),
        pick(kPickCyan, "&Cyan", MakeColour(0, 255, 255)),
        pick(kPickMagenta, "&Magenta", MakeColour(255, 0, 255)),
        pick(kPickYellow, "&Yellow", MakeColour(255, 255, 0)),
        {.id = kSwapColours, .text = "&Swap Fore/Back", .handler = [this] { SwapColours(); }},
        {.id = kDesaturate, .text = "&Desaturate", .handler = [this] { SetSelected(MakeGrey(GreyOf(Selected()))); }},
    });
}

void CColourPicker::contextMenuEvent(QContextMenuEvent* event) {
    commands_.PopUp({kPickBlack, kPickWhite, kSeparator, kSwapColours, kSeparator, kPickRed, kPickGreen, kPickBlue,
                     kPickCyan, kPickMagenta, kPickYellow, kSeparator, kDesaturate},
                    ContextMenuPosition(*this, *event), *this);
}

void CColourPicker::keyPressEvent(QKeyEvent* event) {
    if (!OpenContextMenuOnKey(*this, *event)) FloatingWindow::keyPressEvent(event);
}

// Receives presses that no child widget takes, so a click beside the controls cancels Add Custom.
void CColourPicker::mousePressEvent(QMouseEvent*) {
    addCustom_->setChecked(false);
}

PaintColour CColourPicker::Selected() const {
    return WithStrength(editingForeground_ ? g_PaintState.foreground : g_PaintState.background, 0);
}

// Expects a colour without strength, since it is later compared with Selected(). Both kept values
// must be set before the signal, or LoadColourPicker would work the markers out afresh from the
// rounded colour.
void CColourPicker::Store(PaintColour colour, const HlsColour& hls) {
    hls_ = hls;
    colourOfHls_ = colour;
    if (editingForeground_) {
        g_PaintState.foreground = WithStrength(colour, StrengthOf(g_PaintState.foreground));
    } else {
        g_PaintState.background = colour;
    }
    emit View().ColoursChanged();
}

// The strength stays with the foreground: red at strength 40 over blue becomes blue at strength 40
// over red at 0.
void CColourPicker::SwapColours() {
    const PaintColour foreground = g_PaintState.foreground;
    g_PaintState.foreground = WithStrength(g_PaintState.background, StrengthOf(foreground));
    g_PaintState.background = WithStrength(foreground, 0);
    emit View().ColoursChanged();
}

void CColourPicker::UseCustomColour(int index) {
    PaintColour& custom = g_PaintState.customColours[index];
    // Without Add Custom the click picks the cell's colour; with it, the selected colour goes into
    // the cell through the reference.
    if (!addCustom_->isChecked()) return SetSelected(WithStrength(custom, 0));
    addCustom_->setChecked(false);
    custom = Selected();
    LoadColourPicker();
}

void CColourPicker::LoadColourPicker() {
    // Converts only a colour that came from elsewhere. If the lightness is dragged down to black,
    // the colour still equals colourOfHls_, so the hue and saturation survive and come back when
    // it is raised.
    if (Selected() != colourOfHls_) {
        colourOfHls_ = Selected();
        hls_ = RgbToHls(colourOfHls_);
    }
    hueSatSquare_->SetValue({hls_.hue, hls_.saturation});
    lightnessBar_->SetPicture(LightnessImage(hls_));
    lightnessBar_->SetValue({0, hls_.lightness});
    strengthBar_->SetPicture(StrengthImage(Selected()), Qt::FastTransformation);
    // Shows the foreground's strength even while the background is being edited.
    strengthBar_->SetValue({StrengthOf(g_PaintState.foreground), 0});
    foreSwatch_->SetColour(g_PaintState.foreground);
    backSwatch_->SetColour(g_PaintState.background);

    for (const Level& level : levels_) {
        const int value = level.read();
        level.bar->SetValue({value, 0});
        const QString text = QString::number(value);
        // setText clears the modified mark, so a touched box is rewritten even when its text
        // already matches; otherwise it would write again on losing the focus. Other matching
        // boxes are left alone, which keeps their cursor and selection.
        if (level.box->isModified() || level.box->text() != text) level.box->setText(text);
        if (level.swatch) level.swatch->SetGrey(value);
    }
    for (int index = 0; index < kCustomColourCount; ++index) {
        customCells_[index]->SetColour(g_PaintState.customColours[index]);
    }

    fullPart_->setVisible(g_PaintState.fullColourPicker);
    layoutButton_->setText(g_PaintState.fullColourPicker ? "Concise Colour Picker <<" : "Full Colour Picker >>");
}
