// The 2D view: one layer as a flat picture that scrolls and zooms, and on which the painting tools work.
#pragma once

#include <QAbstractScrollArea>

#include "app/views/stroke_input.h"
#include "paint/stroke_surface.h"
#include "scene/layer_address.h"

class BitmapView : public QAbstractScrollArea {
public:
    // The layer must exist.
    BitmapView(const LayerAddress& layer, CVelmarisView& mainView);

    const LayerAddress& Layer() const { return layer_; }
    // False once the layer has moved or gone. The view is then only waiting to be deleted.
    bool HasLayer() const { return layer_.Exists() && layer_.Id() == layerId_; }

    float ZoomFactor() const { return zoomFactor_; }
    bool CanZoomTo(float zoomFactor) const;
    // Keeps the middle of the view where it is.
    void ZoomTo(float zoomFactor);

    bool ShowsAlphaChecks() const { return alphaChecks_; }
    void ToggleAlphaChecks();
    bool ShowsMesh() const { return showMesh_; }
    void ToggleMesh();

    // The whole picture as it is shown, unzoomed and without the mesh.
    QImage DisplayImage() const;

    // Room for the whole zoomed picture.
    QSize sizeHint() const override;

protected:
    bool viewportEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void RecomposeDisplay(const QRect& texels);
    void DrawLayer(QPainter& painter, const QRect& exposed) const;
    void SetScrollSizes();
    QPoint ScrollPosition() const;

    LayerAddress layer_;
    LayerId layerId_;
    QSize layerSize_;
    float zoomFactor_ = 1;
    QSize zoomedSize_;
    bool alphaChecks_ = false;
    bool showMesh_ = false;
    LayerSurface surface_;
    StrokeInput input_;
};
