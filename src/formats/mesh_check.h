// What a mesh from outside must satisfy before anything draws, picks or paints it.
#pragma once

#include "scene/scene.h"

// Far beyond any real model, and small enough that the square of a distance still fits a float.
inline constexpr float kMaxCoordinate = 1e15F;

// A number within kMaxCoordinate of 0.
bool IsSoundCoordinate(float value);

// Every coordinate is sound, every face names vertices and a material that exist, and the objects' runs lie inside the
// arrays and add up to no more than them.
bool IsSoundMesh(const SceneData& scene);

// Zeroes every part of a normal that is not a sound number. Other programs leave such normals on faces without area,
// which is no reason to refuse a model.
void ClearUnsoundNormals(SceneData& scene);
