/*
 * Divides the wanted world scale by the parent's, once: 0.35 under 0.5 becomes 0.7. A zero parent
 * scale is left alone.
 */
#include "ui/helpers/timer_scaler.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(TimerScaler);

void TimerScaler::Start() {
  const Vec2 inherited = Self().Parent() ? Self().Parent()->WorldScale() : Vec2{1, 1};
  if (inherited.x != 0 && inherited.y != 0) Self().SetScale({_worldScale / inherited.x, _worldScale / inherited.y});
}

}  // namespace Korvane::Gushmore
