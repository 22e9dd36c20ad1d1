#include "engine/scene/component.h"

namespace Korvane::Gushmore {

/// Keeps its object where its target is, without taking on the target's turn or scale.
class MarkerCircularMotion final : public Component {
 public:
  void Declare(Fields& fields) override { fields("target", _target); }

 private:
  void LateUpdate() override { Self().SetPosition(_target->Position()); }

  Ref<Object> _target;
};

GUSHMORE_COMPONENT(MarkerCircularMotion);

}  // namespace Korvane::Gushmore
