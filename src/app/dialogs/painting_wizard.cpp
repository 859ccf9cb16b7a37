#include "app/dialogs/painting_wizard.h"

#include <QPlainTextEdit>

#include "app/artwork.h"
#include "app/widgets/layouts.h"

namespace {

constexpr int kWidthInCharacters = 48;
constexpr int kHeightInLines = 7;

const char* TextOf(WizardTip tip) {
    switch (tip) {
    case WizardTip::LockPositionTools:
        return "Selecting this button means that when you use a position tool, it won't deselect itself. Use this if "
               "you think you're going to take more than one action to position an object.";
    case WizardTip::BrushWithoutScene: return "Until you load an object you won't be able to paint on anything.";
    case WizardTip::BrushTool:
        return "You can also select the Brush Tool by pressing the 'B' key when you're in the Main View or using the "
               "right mouseclick Popup Menu in the Main View.";
    case WizardTip::RecentFiles: return "In the File Menu there are shortcuts for opening recently used files.";
    case WizardTip::Rotate:
        return "You can also rotate using the Arrow Keys on your keyboard. Holding down the Control key when you "
               "rotate with the mouse or those arrows rotates the scene on the Z axis.";
    case WizardTip::ZoomExtents: return "Try Zooming to Extents by pressing 'Alt' and 'Z' at the same time.";
    case WizardTip::PressOnUntexturedView:
        return "Your render level is currently set to a non textured mode. If you wish to see paint on the object, set "
               "your render level to at least 'Flat Textured' mode.";
    case WizardTip::ZoomDynamic:
        return "Don't forget that when you're finished zooming and want to return to normal, pressing 'Alt' & 'z' is a "
               "shortcut to 'Zoom Extents'";
    case WizardTip::ZoomWindow: return "You can also activate 'Zoom Window' by pressing the w key.";
    case WizardTip::Pan:
        return "'Panning' is where you move the objects along the X and Y axes of the screen, a shortcut to this tool "
               "is to press the 'p' key.";
    case WizardTip::RenderLevel:
        return "If you are finding that rotating your objects is very slow, consider dropping the 'Move' render level "
               "to Wire Frame and maybe even using the Acceleration function on top of that.";
    case WizardTip::PressWithoutScene:
        return "There is no object currently loaded. Select 'Open' from the File Menu or press Ctrl + 'o'.";
    case WizardTip::PressWithoutTool:
        return "You have no tool selected at the moment, select one from the Control Panel or the Move Toolbar.";
    case WizardTip::EditBrush:
        return "Before editing a Brush, look to see if there's already one premade, if you have the Info Window open "
               "you can check all of the paramaters of the Brush from there.";
    case WizardTip::IgnoreWarning:
        return "The warning you just cleared is still in the Warning Window if you decide you do need to look at it. "
               "It will only be removed if another warning appears.";
    case WizardTip::EraserTool:
        return "Instead of pressing this button you can also bring up the eraser by pressing 'E' or, if you have a "
               "context sensitive graphics tablet, by turning the stylus upside down and painting!";
    case WizardTip::LayersWindow:
        return "The Layers feature is one of the most powerful features Velmaris has to offer, if you haven't read the "
               "manual take a look at the chapter entitled 'Working With Layers'.";
    case WizardTip::LineTool: return "You can select the Line Button by pressing 'L'.";
    case WizardTip::MapPaths:
        return "If you only have a few maps to find, remember that Velmaris will let you assign Map Paths dynamically "
               "as you import objects.";
    case WizardTip::Print:
        return "This option prints the current Main View, that is to say the objects in the scene and the background. "
               "It might pay to make sure the scene is well lit before printing depeding on how bright your printer "
               "usually prints.";
    }
    return "";
}

}  // namespace

CPaintingWizardDialog::CPaintingWizardDialog(WizardTip tip) : Dialog("Painting Wizard") {
    auto* wizard = new QLabel;
    wizard->setPixmap(Picture("wizard"));

    auto* text = new QPlainTextEdit(TextOf(tip));
    text->setReadOnly(true);
    text->setFixedSize(fontMetrics().averageCharWidth() * kWidthInCharacters,
                       fontMetrics().lineSpacing() * kHeightInLines);

    SetBodyWithOneButton(Row({Column({wizard, kStretch}), text}), "Close");
}
