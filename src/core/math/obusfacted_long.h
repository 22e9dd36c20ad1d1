#pragma once

#include <cstdint>

namespace Korvane::Gushmore {

/// A 64-bit amount held as two parts, the first drawn at random, so that a memory scanner does not find it.
class ObusfactedLong final {
 public:
  ObusfactedLong() = default;
  ObusfactedLong(std::int64_t value) { SetValue(value); }

  std::int64_t Value() const;
  void SetValue(std::int64_t value);

 private:
  std::int64_t _value1 = 0;
  std::int64_t _value2 = 0;
};

}  // namespace Korvane::Gushmore
