// Undo and redo of dabs, floater drops and cuts. Each saves the texels that it is about to change in one ring of fixed
// size; undo and redo swap them with the layers, so the ring always holds the other state.
#pragma once

#include <QRect>

#include "scene/layer_stack.h"
#include "scene/map_type.h"

// For a scene load: gives the scene an empty ring, as g_UseUndo and g_UndoBufferSize ask. When there is no memory for
// it, says so and switches undo off.
void AllocateUndoRing();

// Frees the ring and all that it held.
void ForgetUndoRing();

// For a layer that was changed as a whole, without a record. What was saved of it before would come back as patches
// of another picture, so undo and redo step over that from now on.
void ForgetUndoOfLayer(LayerId layer);

// Stores the two preferences. If either has changed, replaces the ring by an empty one, or fails as above.
void ChangeUndoPreferences(bool useUndo, int megabytes);

// Saves `texels` of the material's current layers of `maps`, as an undo step of its own. The rectangle wraps round
// where it reaches beyond the map. Nothing is saved while undo is off, but every change of painting comes here first,
// so a rectangle that is not empty also counts as unsaved painting.
void RecordUndoRect(int material, const QRect& texels, MapFlags maps);

// Makes the next record, whenever it comes, the first of a new undo step.
void StartUndoStep();
// As RecordUndoRect, but within the step under way.
void UndoCaptureDab(int material, const QRect& texels, MapFlags maps);

// True while the ring holds a whole record, also when the stroke that it belongs to can no longer be undone as a whole:
// Undo Single can still take it back, and Undo then says why it changes nothing.
bool IsUndoAvailable();
bool IsRedoAvailable();

enum class UndoExtent { Stroke, SingleDab };

// Both show what they change, and count it as unsaved painting. A stroke whose first record the ring no longer holds is
// left whole by UndoStep(Stroke), which says why; SingleDab still takes back its newest records one at a time.
void UndoStep(UndoExtent extent);
void RedoStep();
