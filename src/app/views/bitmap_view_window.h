// The window round a 2D view, with menus, a toolbar and commands of its own. It closes when its layer moves or goes.
#pragma once

#include <QMainWindow>

#include "app/command_table.h"
#include "formats/layer_image_files.h"

class BitmapView;
class CVelmarisView;

class BitmapViewWindow : public QMainWindow {
    Q_OBJECT

public:
    // Brings up the layer's window: the one that it has, or a new one, which belongs to `mainView` and deletes itself
    // when it is closed.
    static BitmapViewWindow& Open(const LayerAddress& layer, CVelmarisView& mainView);

    BitmapView& View() const { return *view_; }
    CommandTable& Commands() { return commands_; }

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    BitmapViewWindow(const LayerAddress& layer, CVelmarisView& mainView);

    void CreateMenus();
    void CreateToolBar();
    void ShareMainWindowKeys();
    // Takes as much of `room` as the picture needs.
    void FitInto(QSize room);

    // In bitmap_view_commands.cpp.
    void AddFileCommands();
    void AddViewCommands();
    void AddTurnCommands();
    void AddColourCommands();
    void AddOtherCommands();
    bool CanChangeLayer() const;
    Command ForChange(std::function<bool(const LayerAddress&)> change, Command command);
    bool LoadLayer(const LayerAddress& layer);
    void SaveLayer();
    bool AdjustBrightness(const LayerAddress& layer) const;

    CVelmarisView& mainView_;
    CommandTable commands_;
    BitmapView* view_;
    QString fileText_;  // the names of the layer and of its map's file
    LoadChoice loadChoice_ = LoadChoice::ImageOnly;
    SaveOptions saveOptions_;
};
