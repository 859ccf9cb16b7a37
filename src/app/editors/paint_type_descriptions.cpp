/*
 * Gives the paint editor its text for a paint type. The types of the paint type table have their
 * texts in an array that is indexed directly by the type's number, so the order of the entries
 * matters and is checked at compile time. The bitmap paint is answered separately, and a number
 * that is no type gets an empty string. The result points to a string literal, so it stays valid
 * for the whole run and the caller does not free it.
 */
#include "app/editors/paint_type_descriptions.h"

#include <array>

#include "paint/types/paint_type_table.h"

namespace {

// The lookup returns only the text. The type is stored beside it so that the order check has
// something to compare, and so that each entry shows which type it belongs to.
struct Description {
    PaintType type;
    const char* text;
};

// The type numbered n must stand at index n - 1: number 3 reads index 2, the Lighten entry. The
// array's size is the table's count, so one entry too many does not compile, while a missing one
// would leave a zero type and a null text at the end. The texts name sliders such as 'Amount' and
// 'Size', but the labels on screen come from the type table, so a change of label there needs the
// same change here. They are shown as plain text, which is why <SHIFT> can be written without
// escaping.
constexpr std::array<Description, kPaintTypeCount> kDescriptions = {{
    {PaintType::Default, "Normal Paint uses all of the settings associated with Brushes and Paints."},
    {PaintType::Darken,
     "Darken darkens the paint it is painted over. The amount of darkening can be controlled using the 'Amount' slider "
     "at the bottom of this dialogue."},
    {PaintType::Lighten,
     "Lighten lightens the paint it is painted over. The amount of lightening can be controlled using the 'Amount' "
     "slider at the bottom of this dialogue."},
    {PaintType::Desaturate,
     "Desaturate paints leech colour from other paints. The amount of colour that is removed can be set with the "
     "'Amount' slider at the bottom of this dialogue. This paint type only works in Colour layers."},
    {PaintType::Gradient,
     "Gradients start out painting as the Foreground colour and end up as the Background colour. If you have a Brush "
     "selected that has a limited number of dabs, that number is used to define the length of the gradient, otherwise "
     "the gradient takes place over 255 dabs."},
    {PaintType::Multiply,
     "Multiply paints work like felt pens, the colour they produce is based on the colour beneath them."},
    {PaintType::Pointillist,
     "Pointillist paints paint dabs of colour based on the colour beneath them. Pointillist paints cannot be used on a "
     "Base Layer, they must be used on a higher layer."},
    {PaintType::Chiaroscuro,
     "Chiaroscuro paints paint either the foreground or the background colour based on whether the colour they are "
     "painting over is above or below the amount defined in the 'Threshold' slider below. Chiaroscuro cannot be "
     "painted on a Base Layer."},
    {PaintType::Inverse, "Invert inverts the colour of the paint beneath. Invert cannot be painted on a Base layer."},
    {PaintType::ReplacePaint,
     "Replace paint compares the colourit paints over to the background colour, if they are within the 'Threshold' set "
     "below of each other it replaces that colour with the Foreground colour, respecting the Luminance of the "
     "original."},
    {PaintType::Checkers,
     "Checkers paint produces checkers alternating between the Fore and Background colours. The 'Size' slider below "
     "determines the size in pixels of the checkers."},
    {PaintType::AlphaCheckers,
     "Alpha checkers paints checkers of alternating Foreground and existing colour. The Size of the checkers is "
     "determined using the 'Size' slider below."},
    {PaintType::Blur,
     "Blur paints blur existing paints. The amount of blur is controlled using the 'Amount' slider below."},
    {PaintType::SelfMasking,
     "Self Masking paint only paints over areas that are within the 'Threshold' level of the current Background "
     "colour."},
    {PaintType::Brushed, "Brushed paint uses the 'Grunge' slider to modulate a 'brushed metal' type effect."},
    {PaintType::Halo,
     "Halo paint antialiases as if it were painting on the Background colour, creating a dab of the Foreground with a "
     "Halo of the Background."},
    {PaintType::RandomiseLuma,
     "Randomise Luma paint randomises the luminance of the entire dab based on the 'Variance' slider below."},
    {PaintType::Drybrush,
     "Drybrush paint alters the luminance of your the Foreground colour as you paint based on the height of the Bump "
     "map in that pixel. the higher the Bump, the lighter the colour."},
    {PaintType::AlphaMasked,
     "Alpha Masked paint will only paint on areas that have already had paint applied. If there is no 'Alpha' in an "
     "area this paint will not affect it. Hence it works as any normal paint on the Base Layer of a Map Type."},
    {PaintType::AlphaIntensify,
     "Alpha Intensify intensifies the Alpha value of an area. Use the Intensity slider in the Colour Picker to define "
     "how much intensity is added. Because this affects Alpha it will have no affect on a Base Layer."},
    {PaintType::AlphaRemover,
     "Alpha Remover lowers the alpha value of an area of paint above the Base Layer of a map type. This causes the "
     "paint to become semi transparent. To control how much alpha is removed use the Intensity slider in the Colour "
     "Picker."},
    {PaintType::Rainbow,
     "Rainbow paint randomises the colour of each dab painted based on the 'Variance' slider below. Unlike 'Randomise "
     "Luma' the colour is varied throughout the entire spectrum."},
    {PaintType::HorizontalBands,
     "Horizontal Bands paint applies horizontal bands of alternating Fore and Background colour. The height of these "
     "bands is controlled using the 'Height' slider below."},
    {PaintType::VerticalBands,
     "Vertical Bands paint applies vertical bands of alternating Fore and Background colour. The width of these bands "
     "is controlled using the 'Width' slider below."},
    {PaintType::Spread, "Samples the colour under the brush on the first dab and spreads it on subsequent dabs."},
    {PaintType::Smudge, "Smudges paint. The amount of smudge is based on the Strength slider below."},
    {PaintType::SmudgeAndPaint,
     "Paints a dab of the current paint,  then smudges.. The amount of smudge is based on the Strength slider below."},
    {PaintType::Marbled,
     "Marble paint creates a marbled effect using the foreground and background colours.  The size of the marbling is "
     "controlled by 'Size',  and the 'Density' slider controlls the tendacy of the marbling toward the high or low end "
     "of the gradients.  <SHIFT> Mouse-click gives you a new pattern."},
    {PaintType::CloudEffect,
     "Cloud paint alters the denisty of foreground colour applied based on a noise function.  The effect is best seen "
     "on a layer above 0. The 'Size' slider controls the scale of the clouding effect. The 'Density' alters the bias "
     "of the effect toward the stronger or weaker.   <SHIFT> Mouse-click gives you a new pattern."},
}};
// Runs at compile time, so an entry in the wrong place stops the build instead of showing one
// type's text for another. Adding a type means adding its description at the matching place.
static_assert(InTypeOrder(kDescriptions), "a description is out of place");

// Kept out of the array because the bitmap paint has no entry in the type table, and the array has
// room only for the types that do. The editor's type list adds it by hand for the same reason.
constexpr const char* kBitmapPaintDescription =
    "Bitmap Paints override the Brush Head of the current Brush. Dab Spacing and Number of Dabs will still work "
    "however.";

}  // namespace

// The editor calls this with whatever its list holds, including -1 while nothing is selected, so
// every number needs an answer that can be shown. The result is never null as long as each entry
// has its text.
const char* PaintTypeDescription(PaintType type) {
    // Tested first, because FindPaintType finds nothing for a bitmap paint and the line below
    // would return the empty string.
    if (type == PaintType::BitmapPaint) return kBitmapPaintDescription;
    // FindPaintType guards the index. Without it, -1 would read index -2, outside the array.
    return FindPaintType(type) ? kDescriptions[static_cast<int>(type) - 1].text : "";
}
