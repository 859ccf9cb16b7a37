// The window in which the foreground and background colours, the strength and the map values are chosen. It works on
// g_PaintState directly and shows it anew whenever the view says that it has changed.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "app/command_table.h"
#include "app/floating/floating_window.h"
#include "library/hls_colour.h"
#include "library/paint_state.h"

class ColourField;
class QGridLayout;
class QLineEdit;
class Swatch;

class CColourPicker : public FloatingWindow {
    Q_OBJECT

public:
    explicit CColourPicker(CVelmarisView& view);
    ~CColourPicker() override;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // A value from 0 to 255 that has a bar and a number box.
    struct Level {
        std::function<int()> read;
        ColourField* bar;
        QLineEdit* box;
        Swatch* swatch;  // map values only
    };

    QLayout* ConcisePart();
    QLayout* FullPart();
    QLayout* CustomColours();
    Swatch* ColourSwatch(const QString& name, bool foreground);
    ColourField* Field(const QString& name, Qt::Orientations axes, std::function<void(QPoint)> pick);
    void AddLevel(QGridLayout& grid, const QString& name, const QImage& ramp, Swatch* swatch, std::function<int()> read,
                  const std::function<void(int)>& write);
    void AddMenuCommands();

    // The colour whose swatch is chosen, without strength.
    PaintColour Selected() const;
    void Store(PaintColour colour, const HlsColour& hls);
    void SetSelected(PaintColour colour) { Store(colour, RgbToHls(colour)); }
    void SetSelected(const HlsColour& hls) { Store(HlsToRgb(hls), hls); }
    void SwapColours();
    void UseCustomColour(int index);

    // Shows the paint state.
    void LoadColourPicker();

    bool editingForeground_ = true;
    // Red, green and blue lose the hue of a grey and round the rest, so the markers' places are kept for as long as the
    // selected colour is the one that they gave.
    HlsColour hls_;
    PaintColour colourOfHls_ = 0;

    CommandTable commands_;
    ColourField* hueSatSquare_;
    ColourField* lightnessBar_;
    ColourField* strengthBar_;
    Swatch* foreSwatch_;
    Swatch* backSwatch_;
    QPushButton* layoutButton_;
    QWidget* fullPart_;
    std::vector<Level> levels_;
    std::array<Swatch*, kCustomColourCount> customCells_;
    QPushButton* addCustom_;  // down while the next click on a cell is to store the colour there
};
