#pragma once

#include "core/boot/boot_service.h"
#include "engine/content/template.h"
#include "ui/flights/prize_burst.h"

namespace Korvane::Gushmore {

/// Flies prizes to their counters, and runs the map's two endless loops.
class AnimationSource final : public BootService<AnimationSource> {
 public:
  using AnimationType = Gushmore::AnimationType;

  void Declare(Fields& fields) override { fields("icon", _iconTemplate)("maxAmount", _maxAmount); }

  /// `Context::AnimationSource().AnimateObject({.prize = PrizeType::Oil, .target = _counter, .amount = 20});`
  void AnimateObject(const PrizeBurst& burst);

  /// A slight tremble.
  static void ShakeAuto(const ObjectRef& object);
  /// Every eleven seconds the ship lifts off, leaves the screen and comes back from the other side.
  static void AnimSpaceShip(const ObjectRef& ship);

 private:
  /// Returns the last of the icons, if any fly.
  Ref<Object> Launch(const PrizeBurst& burst) const;
  Routine Settle(Ref<Object> lastIcon, Action pay, Action onComplete);

  Template _iconTemplate;
  int _maxAmount = 40;
};

}  // namespace Korvane::Gushmore
