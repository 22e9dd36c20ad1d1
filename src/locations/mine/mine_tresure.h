#pragma once

#include "engine/base/callback.h"
#include "engine/input/pointer_handlers.h"
#include "engine/scene/component.h"
#include "locations/mine/mine_slots_data.h"

namespace Korvane::Gushmore {

class SpriteRenderer;
class Text;

/// What comes out of a broken cell: a treasure that falls and waits to be tapped, or a bomb about to go off.
class MineTresure final : public Component, public IPointerDownHandler {
 public:
  static constexpr float kFuseSeconds = 0.5F;

  void Declare(Fields& fields) override;

  void Setup(GroundType type);
  /// Collects it without a tap, as its row leaves the shaft.
  void AutoCollect();

  float PrizeValue() const { return _prizeValue; }

 private:
  void OnPointerDown(const PointerEvent& event) override;
  bool IsWaiting() const { return !_collected && _prizeType != GroundType::NONE && _prizeType != GroundType::BOMB; }
  /// From now on it neither falls nor takes taps.
  void Freeze();
  void Collect();
  Routine MovePrize(Vec2 target, Action pay);

  Asset<MineSlotsData> _sprites;
  Ref<SpriteRenderer> _picture;
  Ref<Text> _valueText;
  int _flightOrder = 0;
  GroundType _prizeType = GroundType::NONE;
  float _prizeValue = 0;
  bool _collected = false;
};

}  // namespace Korvane::Gushmore
