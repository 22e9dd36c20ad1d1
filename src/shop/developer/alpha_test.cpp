#include "engine/base/log.h"
#include "engine/content/registry.h"
#include "engine/scene/component.h"
#include "platform/device/device.h"
#include "platform/platform.h"

namespace Korvane::Gushmore {

/// Logs a heartbeat until S is pressed, to show whether routines and play time are running.
class AlphaTest final : public Component {
 private:
  static constexpr double kPeriodSeconds = 0.1;

  void Start() override { StartRoutine(Beat()); }

  void Update() override {
    if (Platform::Device().WasKeyPressed('s')) StopAllRoutines();
  }

  Routine Beat() {
    while (true) {
      Log::Warning("YO");
      co_await Seconds(kPeriodSeconds);
    }
  }
};

GUSHMORE_COMPONENT(AlphaTest);

}  // namespace Korvane::Gushmore
