#pragma once

#include "core/boot/boot_service.h"

namespace Korvane::Gushmore {

/// Counts the player's upgrade purchases. No achievement is granted for them.
class AchievementsController final : public BootService<AchievementsController> {
 private:
  void Setup() override;
  void OnDisable() override;
};

}  // namespace Korvane::Gushmore
