#pragma once

#include "core/pools/pool.h"
#include "engine/content/template.h"
#include "engine/render/sprite_renderer.h"

namespace Korvane::Gushmore {

/// A drop of oil in flight. It is only for show: whoever throws it credits the oil. Take one from a `DropPool`.
class DropItem final : public Component, public IPoolable {
 public:
  void Declare(Fields& fields) override;

  /// A pump's drop: `Drop` and `DropEffect`.
  void DefaultDrop(Vec2 start);
  /// Throws the drop up and aside; it splashes at the bottom of the screen.
  void Drop(Vec2 start);
  /// The spray where a drop starts.
  void DropEffect(Vec2 start) const;
  /// A mini pump's small drop, which lasts a second.
  void EventPumpDrop(Vec2 start);
  /// Flies to the target and makes it pulse.
  void CustomMegapumpDrop(Vec2 start, const Ref<Object>& target);

  /// Hides the drop and forgets `OnDropCompleted`.
  void Reset() override;
  const Sprite& Picture() const { return _renderer->GetSprite(); }

  /// Runs when the flight ends. A drop that nobody takes back is destroyed.
  Action OnDropCompleted;

 private:
  void Update() override;

  void Launch(Vec2 start, float scale, Vec2 speed);
  void Finish();

  Ref<SpriteRenderer> _renderer;
  Template _oilDropEffect;
  Template _oilSplashEffect;

  Ref<Object> _endSplash;
  Vec2 _speed;
  bool _falling = false;
};

}  // namespace Korvane::Gushmore
