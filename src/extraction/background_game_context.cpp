#include "extraction/background_game_context.h"

#include "core/boot/context.h"
#include "engine/scene/scenes.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(BackgroundGameContext);

Ref<ContainerExtractionController> BackgroundGameContext::ContainerExtractionController() {
  return Context::Find<Gushmore::ContainerExtractionController>();
}

Ref<PassiveExtractionController> BackgroundGameContext::PassiveExtractionController() {
  return Context::Find<Gushmore::PassiveExtractionController>();
}

void BackgroundGameContext::Awake() {
  if (Context::Find<BackgroundGameContext>()) {
    Self().Destroy();
    return;
  }
  Context::Publish(this);
  Context::Publish(Get<Gushmore::ContainerExtractionController>().Get());
  Context::Publish(Get<Gushmore::PassiveExtractionController>().Get());
  Scenes::KeepAcrossScenes(this);
}

}  // namespace Korvane::Gushmore
