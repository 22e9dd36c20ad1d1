/*
 * Publishes two controllers from its own object on waking, so that static callers can reach them
 * through `Context`.
 */
#include "extraction/background_game_context.h"

#include "core/boot/context.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(BackgroundGameContext);

Ref<ContainerExtractionController> BackgroundGameContext::ContainerExtractionController() {
  // The qualifier is needed: inside this class the bare name means the method, not the type.
  return Context::Find<Gushmore::ContainerExtractionController>();
}

Ref<PassiveExtractionController> BackgroundGameContext::PassiveExtractionController() {
  return Context::Find<Gushmore::PassiveExtractionController>();
}

void BackgroundGameContext::Awake() {
  Context::Publish(Get<Gushmore::ContainerExtractionController>().Get());
  Context::Publish(Get<Gushmore::PassiveExtractionController>().Get());
}

}  // namespace Korvane::Gushmore
