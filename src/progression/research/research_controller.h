#pragma once

#include "engine/scene/component.h"

namespace Korvane::Gushmore {

/// Completes running researches wherever the player is, and marks those that are done. It lives on the boot object.
class ResearchController final : public Component {
 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Korvane::Gushmore
