#pragma once

#include "engine/scene/component.h"

namespace Korvane::Gushmore {

/// Makes its object's button open the settings.
class SettingsOpener final : public Component {
 private:
  void Start() override;
};

}  // namespace Korvane::Gushmore
