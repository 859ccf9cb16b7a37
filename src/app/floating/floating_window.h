// A window that stays open beside the 3D view. There is at most one of each kind: a child of the view, made when it is
// first asked for and from then on only shown and hidden.
#pragma once

#include <QDialog>

#include "app/views/main_view.h"

class FloatingWindow : public QDialog {
public:
    // Hides the window if it can be seen, and otherwise brings it into sight.
    void Toggle();

    void setVisible(bool visible) override;

protected:
    FloatingWindow(CVelmarisView& view, const QString& title, Qt::WindowFlags flags = Qt::Tool);

    CVelmarisView& View() const { return view_; }
    // To the left of the view's top or bottom half, where it hides neither the model nor the other window.
    void PlaceBesideView(Qt::AlignmentFlag half);

private:
    CVelmarisView& view_;
};

// Null until the window has been made.
template <class Window>
Window* FindFloatingWindow(const CVelmarisView& view) {
    return view.findChild<Window*>(QString(), Qt::FindDirectChildrenOnly);
}

template <class Window>
Window& GetFloatingWindow(CVelmarisView& view) {
    Window* window = FindFloatingWindow<Window>(view);
    return window ? *window : *new Window(view);
}
