/*
 * Parses keys and finds values between them. Parsing refuses falling times, because Evaluate
 * relies on sorted keys for its binary search.
 */
#include "engine/animation/curve.h"

#include "engine/base/format.h"
#include "engine/base/strings.h"

namespace Korvane::Gushmore {

Curve Curve::FromAttribute(const Attribute& attribute) {
  std::vector<Vec2> keys;
  for (const std::string& key : Split(attribute.value)) {
    const auto colon = key.find(':');
    const auto time = colon == std::string::npos ? 0.0 : ParseNumber(key.substr(0, colon));
    // Without a colon, npos + 1 wraps to 0, so the whole text is the value, at time 0.
    const auto value = ParseNumber(key.substr(colon + 1));
    if (!time || !value || (!keys.empty() && static_cast<float>(*time) < keys.back().x)) {
      attribute.place.Fail(Format("{}: '{}' is not the next time:value key", attribute.name, key));
    }
    keys.push_back({static_cast<float>(*time), static_cast<float>(*value)});
  }
  return Curve(std::move(keys));
}

float Curve::Evaluate(float time, Ease ease) const {
  if (_keys.empty()) return 0;
  // Finds the first key later than the time, so of two keys at one time the second wins, which
  // makes a jump. With "0:0 0.5:1.2 1:1", a linear 0.75 lies half-way from 1.2 to 1 and gives 1.1.
  const auto next = std::ranges::upper_bound(_keys, time, {}, &Vec2::x);
  if (next == _keys.begin()) return next->y;
  const Vec2 last = *(next - 1);
  if (next == _keys.end()) return last.y;
  return Lerp(last.y, next->y, Eased(ease, InverseLerp(last.x, next->x, time)));
}

}  // namespace Korvane::Gushmore
