#include "engine/animation/animator.h"
#include "engine/animation/tween.h"

namespace Korvane::Gushmore {

/// Works the first clip of an animator to and fro without end, as a hand would.
class AutoBarrel final : public Component {
 public:
  void Declare(Fields& fields) override { fields("animation", _animation)("maxAnimProgress", _maxAnimProgress); }

 private:
  static constexpr float kSecondsEachWay = 0.5F;

  void Start() override {
    _animation->Play(_animation->Clips().at(0).name);
    _animation->SetSpeed(0);
    const float end = _animation->Duration() * _maxAnimProgress;
    const Callback<float> pose(_animation, &Animator::SetClipTime);
    Tween::Sequence(this)
        .Append(Tween::Value(0, end, kSecondsEachWay, pose))
        .Append(Tween::Value(end, 0, kSecondsEachWay, pose))
        .Loops(Tween::kForever);
  }

  Ref<Animator> _animation;
  float _maxAnimProgress = 0.5F;
};

GUSHMORE_COMPONENT(AutoBarrel);

}  // namespace Korvane::Gushmore
