// What the paint editor says about each paint type.
#pragma once

#include "library/paint_record.h"

// Empty for a number that is no type.
const char* PaintTypeDescription(PaintType type);
