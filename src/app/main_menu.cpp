#include "app/main_menu.h"

#include <QMenu>
#include <QMenuBar>

#include "app/command_ids.h"
#include "app/document.h"

namespace {

CommandItems FileMenuItems() {
    CommandItems items = {ID_FILE_OPEN, ID_FILE_SAVE, ID_FILE_SAVE_AS, kSeparator, ID_SAVE_ALL_MAPS,
                          ID_3D_OUT,    kSeparator,   ID_PRINT,        kSeparator};
    for (int index = 0; index < CVelmarisDoc::kMaxRecentFiles; ++index) items.push_back(ID_FIRST_RECENT_FILE + index);
    items.insert(items.end(), {kSeparator, ID_APP_EXIT});
    return items;
}

}  // namespace

void FillMainMenu(QMenuBar& bar, const CommandTable& commands) {
    const auto add = [&commands](auto& parent, const char* title, const CommandItems& items) -> QMenu& {
        QMenu* menu = parent.addMenu(title);
        commands.Fill(*menu, items);
        return *menu;
    };

    add(bar, "&File", FileMenuItems());
    add(bar, "&Edit",
        {ID_EDIT_UNDO, ID_UNDO_SINGLE, ID_REDO, kSeparator, ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE, kSeparator,
         ID_DROP_FLOATER, ID_CLEAR});
    add(bar, "&View",
        {ID_FILE_TOOLBAR, ID_POSITION_TOOLBAR, ID_CONTROL_PANEL, ID_STATUS_BAR, kSeparator, ID_BOOKMARKS_WINDOW,
         ID_LAYERS_WINDOW, ID_LIGHTS_WINDOW, ID_OBJECTS_WINDOW, kSeparator, ID_INFO_WINDOW, ID_COLOUR_PICKER,
         kSeparator, ID_IGNORE_WARNING});

    QMenu& tools = add(bar, "&Tools", {});
    add(tools, "Painting &Tools",
        {ID_BRUSH_TOOL, ID_FILL_TOOL, ID_LINE_TOOL, ID_TEXTURE_PAINT_TOOL, ID_TEXT_TOOL, ID_SAMPLER_TOOL,
         ID_ERASER_TOOL, ID_SELECTION_TOOL});
    add(tools, "Position &Object", {ID_ROTATE, ID_PAN, kSeparator, ID_ZOOM_DYNAMIC, ID_ZOOM_WINDOW, ID_ZOOM_EXTENTS});
    add(tools, "&Lighting", {ID_MOVE_LIGHTS, ID_LIGHT_TO_FRONT, ID_LOCK_LIGHT});
    tools.addSeparator();
    add(tools, "&Preferences",
        {ID_RENDER_LEVEL, ID_MAP_PATHS, ID_UNDO_PREFS, kSeparator, ID_POINTER_SHAPE, ID_PRESSURE_SENSITIVITY,
         ID_CONTROLLER_PREFS, kSeparator, ID_BEEP_ON_WARN});

    add(bar, "&Brushes", {ID_BRUSH_SETTINGS, kSeparator, ID_LOAD_BRUSH_FILE, ID_SAVE_BRUSH_FILE, ID_MERGE_BRUSH_FILE});
    add(bar, "&Paints",
        {ID_EDIT_PAINT, ID_RANDOMIZE, kSeparator, ID_LOAD_PAINT_FILE, ID_SAVE_PAINT_FILE, ID_MERGE_PAINT_FILE});
    add(bar, "&Help",
        {ID_HELP_TOPICS, ID_CONTEXT_HELP, kSeparator, ID_PAINTING_WIZARD, ID_TIP_OF_THE_DAY, kSeparator, ID_APP_ABOUT});
}

CommandItems FileToolbarItems() {
    return {ID_FILE_OPEN, ID_FILE_SAVE,    kSeparator, ID_EDIT_CUT,     ID_EDIT_COPY, ID_EDIT_PASTE,
            kSeparator,   ID_PRINT,        kSeparator, ID_EDIT_UNDO,    ID_REDO,      kSeparator,
            ID_APP_ABOUT, ID_CONTEXT_HELP, kSeparator, ID_RENDER_LEVEL, kSeparator,   ID_PAINTING_WIZARD};
}

CommandItems PositionToolbarItems() {
    return {ID_ZOOM_EXTENTS,        kSeparator, ID_ROTATE,     ID_ZOOM_DYNAMIC,   ID_ZOOM_WINDOW, ID_PAN, kSeparator,
            ID_LOCK_POSITION_TOOLS, kSeparator, ID_LOCK_LIGHT, ID_LIGHT_TO_FRONT, ID_MOVE_LIGHTS};
}

CommandItems ViewMenuItems() {
    return {{ID_BRUSH_TOOL, "&Brush Tool"},
            {ID_ERASER_TOOL, "&Erase Tool"},
            {ID_SAMPLER_TOOL, "Colour &Sampler"},
            kSeparator,
            {ID_COLOUR_PICKER, "Co&lour Picker"},
            kSeparator,
            {ID_ZOOM_EXTENTS, "&Zoom Extents"},
            {ID_LIGHT_TO_FRONT, "&Light To Front"},
            kSeparator,
            {ID_EDIT_CUT, "Cu&t"},
            {ID_EDIT_COPY, "&Copy"},
            {ID_EDIT_PASTE, "&Paste"},
            kSeparator,
            {ID_CONTEXT_HELP, "What's This?"}};
}
