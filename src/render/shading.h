// The pixel rules of the four filled levels.
#pragma once

#include "render/fragment.h"
#include "scene/dib.h"
#include "scene/material.h"

// Colours the pixels of fragments of one material, in the order given.
void ShadeFragments(Fragments fragments, const MaterialRecord& material, const FrameStyle& style, CDIB& frameBuffer);
