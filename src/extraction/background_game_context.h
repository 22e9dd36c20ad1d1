#pragma once

#include "engine/scene/component.h"
#include "extraction/containers/container_extraction_controller.h"
#include "extraction/passive/passive_extraction_controller.h"

namespace Korvane::Gushmore {

/// The child of the boot object on which oil keeps coming in, whatever scene is shown.
class BackgroundGameContext final : public Component {
 public:
  /// Both are empty before the boot.
  static Ref<Gushmore::ContainerExtractionController> ContainerExtractionController();
  static Ref<Gushmore::PassiveExtractionController> PassiveExtractionController();

 private:
  void Awake() override;
};

}  // namespace Korvane::Gushmore
