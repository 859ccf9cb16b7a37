// A page of the control panel. It is made when it is first needed and from then on only shown and hidden.
#pragma once

#include <QWidget>

#include "app/command_table.h"

class CVelmarisView;

enum class PageId {
    BrushPaint,
    Fill,
    Line,
    TexturePaint,
    Text,
    Floater,
    Eraser,
    Blank,
    Bookmarks,
    Layers,
    Lighting,
    Objects,
    Out3D
};

class Page : public QWidget {
public:
    explicit Page(CVelmarisView& view);

    // Brings the controls up to date with the records. Runs each time that a command shows the page, and
    // when the scene or the libraries change while it is the one shown.
    virtual void Refill() {}

protected:
    CVelmarisView& View() const { return view_; }
    void SetContents(QLayout* contents);

    virtual CommandItems ContextMenu() const { return {}; }
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    CVelmarisView& view_;
};

Page* CreatePage(PageId id, CVelmarisView& view);
