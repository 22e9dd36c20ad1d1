/*
 * Repeats a cycle of ten seconds' rest and two seconds' puffing, with a system picked afresh each
 * time, so the same one may come twice running.
 */
#include "engine/base/random.h"
#include "engine/render/particles.h"
#include "engine/scene/component.h"

namespace Korvane::Gushmore {

/// Lets one of its particle systems puff now and then.
class BlobRandomizer final : public Component {
 public:
  void Declare(Fields& fields) override { fields("particleSystems", _particleSystems); }

 private:
  static constexpr float kPauseSeconds = 10;
  static constexpr float kPuffSeconds = 2;

  void Start() override {
    // With an empty list there is nothing to pick from, so the routine is not started.
    if (!_particleSystems.empty()) StartRoutine(Puff());
  }

  Routine Puff() {
    while (true) {
      co_await Seconds(kPauseSeconds);
      const Ref<Particles> particles = Random::Pick(_particleSystems);
      particles->SetActive(true);
      // Covers a system that doesn't start playing just by being activated.
      if (!particles->IsPlaying()) particles->Play();
      co_await Seconds(kPuffSeconds);
      particles->SetActive(false);
    }
  }

  std::vector<Ref<Particles>> _particleSystems;
};

GUSHMORE_COMPONENT(BlobRandomizer);

}  // namespace Korvane::Gushmore
