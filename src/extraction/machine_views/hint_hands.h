#pragma once

#include <vector>

#include "engine/animation/tween.h"

namespace Korvane::Gushmore {

/// The hands that a pump shows while it is demonstrated or works by itself.
class HintHands final {
 public:
  /// Puts this very hand on the marker, which it follows from now on.
  Ref<Object> Place(const Ref<Object>& hand, const Ref<Object>& marker);
  /// The same with a copy.
  Ref<Object> PlaceCopy(const Ref<Object>& hand, const Ref<Object>& marker);
  /// Has `Clear` destroy this hand too.
  void Keep(const Ref<Object>& hand) { _hands.push_back(hand); }
  /// Destroys the hands, and with them their tweens.
  void Clear();

  /// Turns the hand to and fro between the angles without end.
  static void Swing(const Ref<Object>& hand, float fromDegrees, float toDegrees, float secondsEachWay);

 private:
  std::vector<Ref<Object>> _hands;
};

}  // namespace Korvane::Gushmore
