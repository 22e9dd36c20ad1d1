#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace Korvane::Gushmore {

/// Throws a cell's prize out of the chest and lets it settle in its place.
class ChestPrizeEffect final : public Component {
 public:
  void Declare(Fields& fields) override { fields("prize", _prize); }

  void Show(Vec2 start, Action onLanded);
  void Hide();

 private:
  Ref<Object> _prize;
  Tween _flight;
};

}  // namespace Korvane::Gushmore
