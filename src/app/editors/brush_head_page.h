// The brush editor's Brush Head page: a head defined by shape, size, angle and feathering, or one from a BMP file.
#pragma once

#include <QWidget>

#include "library/brush_record.h"

class ImagePreview;
class NumberSlider;
class QPushButton;
class RadioGroup;

class CApp_Settings2 : public QWidget {
public:
    explicit CApp_Settings2(const BrushRecord& brush);

    // All the page's settings but the head itself.
    void ApplyTo(BrushRecord& brush) const;

    // As the preview shows it.
    const BrushHeadBytes& Head() const { return shown_.BrushHead; }
    // By Choose or Invert.
    bool WasHeadEdited() const { return headEdited_; }

private:
    void ChooseBitmap();
    void Invert();
    void RenderHeadPreview();

    BrushRecord shown_;
    bool headEdited_ = false;

    RadioGroup* type_;
    RadioGroup* shape_;
    NumberSlider* xSize_;
    NumberSlider* ySize_;
    NumberSlider* angle_;
    NumberSlider* feathering_;
    QPushButton* choose_;
    ImagePreview* preview_;
};
