#include <cstddef>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/render/sprite_renderer.h"

namespace Korvane::Gushmore {

/// A row of running lights.
class StationLightsAnimation final : public Component {
 public:
  void Declare(Fields& fields) override { fields("lights", _lights); }

 private:
  /// How far the second lit lamp runs behind the first.
  static constexpr std::size_t kTrail = 3;

  // Not in `Start`: the station is switched off until it is won, which ends its routines.
  void OnEnable() override { StartRoutine(Run()); }

  Routine Run() {
    for (std::size_t index = 0; index < _lights.size(); index = (index + 1) % _lights.size()) {
      Blink(_lights[index]);
      if (index >= kTrail) Blink(_lights[index - kTrail]);
      co_await Seconds(0.2);
    }
  }

  static void Blink(const Ref<SpriteRenderer>& light) {
    Tween::Sequence(light).Append(Tween::Fade(light, 0.8F, 0.1F)).Append(Tween::Fade(light, 0, 0.1F));
  }

  std::vector<Ref<SpriteRenderer>> _lights;
};

GUSHMORE_COMPONENT(StationLightsAnimation);

}  // namespace Korvane::Gushmore
