/*
 * Finds the dab function for a paint type, answering bitmap paint before any table lookup.
 */
#include "paint/types/dab_routines.h"

#include "paint/types/paint_type_table.h"

DabRoutine DabRoutineOf(PaintType type) {
    if (type == PaintType::BitmapPaint) return DabBitmapPaint;
    const PaintTypeInfo* info = FindPaintType(type);
    return info ? info->routine : DabDefault;
}
