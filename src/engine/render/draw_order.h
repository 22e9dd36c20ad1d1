#pragma once

#include <vector>

#include "engine/render/graphic.h"

namespace Korvane::Gushmore {

/// An active object with what it inherits; valid until game code runs again.
struct Placement {
  Object* object = nullptr;
  Sorting sorting;
  DrawContext context;
  /// False when the object or one above it lets touches through.
  bool touchable = true;
};

/// Every active object that has a component, bottom first. Drawing goes forwards through it, hit testing backwards.
std::vector<Placement> CollectInDrawOrder();

/// Replaces the list's contents with the present frame.
void DrawScene(DrawList& list);

}  // namespace Korvane::Gushmore
