#pragma once

#include <cstdint>

namespace Korvane::Gushmore {

/// A 64-bit amount held as two random parts, so that a memory scanner does not find it.
class ObusfactedLong final {
 public:
  ObusfactedLong() = default;
  ObusfactedLong(std::int64_t value) { SetValue(value); }

  std::int64_t Value() const { return static_cast<std::int64_t>(_value1 + _value2); }
  void SetValue(std::int64_t value);

 private:
  std::uint64_t _value1 = 0;
  std::uint64_t _value2 = 0;
};

}  // namespace Korvane::Gushmore
