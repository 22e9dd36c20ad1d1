#pragma once

#include "core/boot/boot_service.h"

namespace Korvane::Gushmore {

/// Turns launches and returns from the background into sessions.
class AnalyticsHelper final : public BootService<AnalyticsHelper> {
 private:
  void Setup() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  void Resume();
};

}  // namespace Korvane::Gushmore
