#pragma once

#include <vector>

#include "engine/animation/ease.h"
#include "engine/base/geometry.h"
#include "engine/content/element.h"

namespace Korvane::Gushmore {

/// A value over time, written as "time:value" keys in rising order, such as "0:0 0.5:1.2 1:1", or as one number.
class Curve {
 public:
  Curve() = default;
  /// Each key's x is its time.
  explicit Curve(std::vector<Vec2> keys) : _keys(std::move(keys)) {}
  static Curve FromAttribute(const Attribute& attribute);

  bool IsEmpty() const { return _keys.empty(); }
  /// `ease` shapes the way from each key to the next. Beyond the ends the value holds; without keys it is 0.
  float Evaluate(float time, Ease ease = Ease::Linear) const;

 private:
  std::vector<Vec2> _keys;
};

}  // namespace Korvane::Gushmore
