// The pictures in the colour picker's bars and square.
#pragma once

#include <QImage>

#include "library/hls_colour.h"

// From one colour at the left to the other at the right.
QImage RampImage(PaintColour from, PaintColour to);

// Every hue from left to right, from grey at the bottom to pure at the top.
QImage HueSaturationImage();

// The colour's hue and saturation, from black at the bottom to white at the top.
QImage LightnessImage(const HlsColour& colour);

// The colour fading in over a checkerboard from left to right.
QImage StrengthImage(PaintColour colour);
