#pragma once

#include "engine/animation/tween.h"

namespace Korvane::Gushmore {

/// One straight stretch of a route, in world units.
struct RouteLeg {
  /// The x scale on this stretch: -1 mirrors the picture.
  float facing;
  Vec2 to;
  float seconds;
};

/// Sends the traveller along the legs for ever, each round from where it stands now.
void LoopRoute(const ObjectRef& traveller, std::initializer_list<RouteLeg> legs, Ease ease);

}  // namespace Korvane::Gushmore
