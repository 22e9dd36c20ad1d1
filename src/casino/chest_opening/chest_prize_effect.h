#pragma once

#include <utility>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace Korvane::Gushmore {

/// Throws a cell's prize out of the chest and lets it settle in its place.
class ChestPrizeEffect final : public Component {
 public:
  void Declare(Fields& fields) override { fields("prize", _prize); }

  /// Where the prize is thrown from.
  void SetStart(Ref<Object> start) { _transformStart = std::move(start); }
  /// `onLanded` runs once the prize has settled. Thrown again without one, it keeps the one it waits for.
  void Show(Action onLanded = {});
  void Hide();

 private:
  void Start() override { Show(); }
  void Land();

  Ref<Object> _transformStart;
  Ref<Object> _prize;
  Tween _flight;
  Action _onLanded;
};

}  // namespace Korvane::Gushmore
