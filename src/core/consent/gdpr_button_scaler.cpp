
#include "engine/animation/tween.h"
#include "engine/input/pointer_handlers.h"

namespace Korvane::Gushmore {

/// Makes a button of the consent panel wobble and pale while it is pressed.
class GdprButtonScaler final : public Component, public IPointerDownHandler, public IPointerUpHandler {
 public:
  void OnPointerDown(const PointerEvent&) override { Settle(0.75F, 0.9F); }
  void OnPointerUp(const PointerEvent&) override { Settle(1, 1); }

 private:
  void Settle(float alpha, float scale) {
    const Ref<Object> button = GetObject();
    Tween::KillAll(button);
    Tween::Fade(button, alpha, 0.25F);
    Tween::Sequence(button)
        .Append(Tween::Scale(button, scale, 0.05F))
        .Append(Tween::Scale(button, 0.95F, 0.1F))
        .Append(Tween::Scale(button, scale, 0.1F));
  }
};

GUSHMORE_COMPONENT(GdprButtonScaler);

}  // namespace Korvane::Gushmore
