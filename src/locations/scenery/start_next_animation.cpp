#include "engine/animation/animator.h"
#include "engine/render/graphic.h"
#include "engine/scene/component.h"

namespace Korvane::Gushmore {

/// Starts a clip on other animators, and can put another object in place of their pictures.
class StartNextAnimation final : public Component {
 public:
  void Declare(Fields& fields) override {
    fields("playAnimationName", _playAnimationName)("animators", _animators)("animatedDuringGame", _animatedDuringGame);
  }

 private:
  void Start() override {
    for (const Ref<Animator>& animator : _animators) {
      animator->Play(_playAnimationName);
      if (!_animatedDuringGame) continue;
      for (const auto& graphic : animator->GetObject()->GetAllInChildren<Graphic>()) graphic->SetEnabled(false);
      _animatedDuringGame->SetActive(true);
    }
  }

  std::string _playAnimationName;
  std::vector<Ref<Animator>> _animators;
  Ref<Object> _animatedDuringGame;
};

GUSHMORE_COMPONENT(StartNextAnimation);

}  // namespace Korvane::Gushmore
