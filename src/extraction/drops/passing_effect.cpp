/*
 * Spawns an effect, places it and schedules its destruction, so callers need not clean it up.
 */
#include "extraction/drops/passing_effect.h"

namespace Korvane::Gushmore {

Ref<Object> ShowPassingEffect(const Template& effect, Vec2 position, float seconds, const ObjectRef& parent) {
  Ref<Object> object = effect.Instantiate(parent);
  object->SetPosition(position);
  Scheduler::After(seconds, {object, &Object::Destroy});
  return object;
}

}  // namespace Korvane::Gushmore
