// Flips, rotations, invert and the colour reductions of a whole layer. None of it can be undone.
#pragma once

#include "platform/imaging.h"
#include "scene/dib.h"

// As the picture stands upright. A quarter turn is squeezed back into the layer's size.
enum class Turn { FlipHorizontal, FlipVertical, Clockwise, Half, Anticlockwise };

// Each returns false when memory ran out or the imaging library failed; it has then told the user and changed nothing.
bool TurnLayer(CDIB& image, CDIB& alpha, Turn turn);
bool InvertLayer(CDIB& image);
bool ReduceLayerColours(CDIB& image, ColourReduction reduction);
