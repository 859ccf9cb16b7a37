// The page of the clone and texture-paint tool. It owns the Texture Paint View, which lives no longer than the tool is
// current and the image that it shows is the current paint's.
#pragma once

#include <QPointer>

#include "app/pages/page.h"
#include "app/widgets/library_chooser.h"

class BitmapScaleBox;
class CTexPaintFrame;
class MapChecks;
class QPushButton;
class RadioGroup;

class CTexturePaintPanel : public Page {
public:
    explicit CTexturePaintPanel(CVelmarisView& view);

    void Refill() override;

private:
    void FollowView();
    void ChooseType();
    void EnableTypeControls();
    void ToggleSetSource();
    void OpenTexturePaintView();
    void ReplaceTexturePaintView();
    // Also forgets the clone source.
    void CloseTexturePaintView();

    RadioGroup* type_;
    QPushButton* setSource_;
    MapChecks* maps_;
    BrushChooser* brushes_;
    LibraryList<PaintRecord>* textures_;
    BitmapScaleBox* scale_;
    QPointer<CTexPaintFrame> sourceWindow_;
};
