// One drag of the current tool, from press to release, on the model or on a flat layer. It knows no widget.
//
// 1. The view hands in each position of the pointer.
// 2. The surface finds the material and the place under it. A drag that starts beside the surface begins at its first
// hit.
// 3. The tool samples, selects or lays dabs there, as far apart as the brush asks.
// 4. Each dab records undo, changes the layers and refreshes the views.
// 5. What is left for the window to do comes back as a StrokeOutcome.
#pragma once

#include <optional>

#include <QPolygon>

#include "library/paint_state.h"
#include "paint/dab.h"
#include "paint/dab_spacing.h"
#include "paint/stroke_surface.h"
#include "platform/tablet.h"

struct PointerSample {
    QPoint point;  // of the surface
    bool control = false;
    bool shift = false;
    std::optional<TabletPacket> packet;  // a pen's, which counts only while the tablet is active
};

struct StrokeOutcome {
    bool coloursChanged = false;
    bool pickerFollows = true;           // the colour picker is to show the change at once
    bool selectionChanged = false;       // the rectangle, or which floater there is
    std::optional<int> materialToCheck;  // the user is to be warned if it lacks layers for the paint
    bool warningAnswered = false;        // a floater was placed, as the last warning may have asked
};

class Stroke {
public:
    explicit Stroke(const StrokeSurface& surface) : surface_(surface) {}

    StrokeOutcome Press(const PointerSample& sample);
    StrokeOutcome Move(const PointerSample& sample);
    // Paints the line tool's outline. A stroke that is given up needs no release.
    void Release(QPoint point);

    // The fill is done or a dab was refused: the rest of the drag does nothing.
    bool HasEnded() const { return ended_; }
    // The index of its last dab, from 1; 0 before the first.
    int LastDabIndex() const { return dabIndex_; }
    // The outline that a release would paint now.
    const QPolygon& RubberBand() const { return rubberBand_; }

private:
    enum class Phase { Press, FirstHitOfDrag, Drag };
    using DabFunction = bool (*)(const Dab&);

    // One position of the pointer that hit the surface.
    struct Step : PointerSample {
        SurfaceHit hit;
        Phase phase;

        bool IsFirst() const { return phase != Phase::Drag; }
    };

    StrokeOutcome UseTool(const Step& step);
    StrokeOutcome UseBrush(const Step& step);
    StrokeOutcome UseFill(const Step& step);
    StrokeOutcome UseTexturePaint(const Step& step);
    StrokeOutcome UseEraser(const Step& step);
    StrokeOutcome UseSelection(const Step& step);
    std::optional<int> MaterialToCheck(const Step& step) const;

    void PaintFirstDab(DabFunction paint, const SurfaceHit& hit);
    void PaintOnGrid(const SurfaceHit& hit);
    void PaintUpTo(DabFunction paint, const SurfaceHit& hit, bool interpolate);
    void PaintDab(DabFunction paint, TexturePosition position, int material);

    const StrokeSurface& surface_;
    bool touched_ = false;
    bool ended_ = false;
    int dabIndex_ = 0;  // of the last dab, within the stroke
    // From the first dab on.
    std::optional<DabGrid> grid_;
    std::optional<SurfaceHit> anchor_;  // where a continuous stroke has got to
    // With the line tool.
    std::optional<QPoint> fixedEnd_;
    QPolygon rubberBand_;
};
