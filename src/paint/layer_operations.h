// Adding, deleting, moving and merging the layers of a paintable material. None of it can be undone.
#pragma once

#include <QString>

#include "scene/material.h"

// Each works on the current layer of one map, asks or refuses with a message where it has to, and returns whether it
// changed the stack. The composites are then out of date: showing the change is left to the caller.
bool AppendNewLayer(MaterialRecord& material, MapType type, const QString& name);
bool DeleteCurrentLayer(MaterialRecord& material, MapType type);
bool MoveCurrentLayerTowardBase(MaterialRecord& material, MapType type);
bool MoveCurrentLayerTowardTop(MaterialRecord& material, MapType type);
bool CollapseCurrentLayerDown(MaterialRecord& material, MapType type);
// Leaves one opaque base layer that looks as the whole stack did.
bool CollapseStack(MaterialRecord& material, MapType type);

// Merges the upper layer into the lower one. Where the lower one is transparent it takes the upper one's value.
void BlendLayerDown(const CDIB& upper, const CDIB& upperAlpha, CDIB& lower, CDIB& lowerAlpha);
