// Taking a colour from what a paintable material shows. The strength of the colour that is replaced stays as it is.
#pragma once

#include "scene/texture_position.h"

void PickForeground(TexturePosition position, int material);
void PickBackground(TexturePosition position, int material);
