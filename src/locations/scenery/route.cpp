/*
 * Chains one move per leg into a single sequence that repeats for ever; as each leg starts it sets
 * the x scale and keeps y.
 */
#include "locations/scenery/route.h"

namespace Korvane::Gushmore {

void LoopRoute(const ObjectRef& traveller, std::initializer_list<RouteLeg> legs, Ease ease) {
  const Tween route = Tween::Sequence(traveller);
  for (const RouteLeg& leg : legs) {
    const auto turn = [traveller, facing = leg.facing] { traveller->SetScale({facing, traveller->Scale().y}); };
    route.Append(Tween::Move(traveller, leg.to, leg.seconds).Ease(ease).OnStart(Action(traveller, turn)));
  }
  route.Loops(Tween::kForever);
}

}  // namespace Korvane::Gushmore
