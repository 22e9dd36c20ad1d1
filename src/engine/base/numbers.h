#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <numbers>

namespace Korvane::Gushmore {

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kRadiansPerDegree = kPi / 180;

/// The one way from a fraction to an integer: cuts towards zero, stops at the type's limits, and reads NaN as 0.
template <std::signed_integral Integer = std::int64_t>
constexpr Integer Saturate(double value) {
  using Limits = std::numeric_limits<Integer>;
  if (value != value) return 0;
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  if (value <= static_cast<double>(Limits::min())) return Limits::min();
  return static_cast<Integer>(value);
}

/// Arithmetic on saved values, which can be anything: stops at the limits instead of overflowing.
constexpr std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
  std::int64_t sum = 0;
  return __builtin_add_overflow(a, b, &sum) ? (a < 0 ? INT64_MIN : INT64_MAX) : sum;
}

constexpr std::int64_t SaturatingSubtract(std::int64_t a, std::int64_t b) {
  std::int64_t difference = 0;
  return __builtin_sub_overflow(a, b, &difference) ? (a < 0 ? INT64_MIN : INT64_MAX) : difference;
}

constexpr std::int64_t SaturatingMultiply(std::int64_t a, std::int64_t b) {
  std::int64_t product = 0;
  return __builtin_mul_overflow(a, b, &product) ? ((a < 0) != (b < 0) ? INT64_MIN : INT64_MAX) : product;
}

/// Rounds to this many decimals, halves to the even neighbour.
inline double RoundToEven(double value, int decimals = 0) {
  const double unit = std::pow(10.0, decimals);
  return std::nearbyint(value * unit) / unit;
}

/// NaN reads as 0.
constexpr float Clamp01(float value) { return value > 0 ? (value < 1 ? value : 1) : 0; }

/// Not clamped; serves numbers, points and colours.
template <class T>
constexpr T Lerp(const T& from, const T& to, float share) {
  return from + (to - from) * share;
}

/// How far `value` lies from `from` towards `to`, within 0 to 1.
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

}  // namespace Korvane::Gushmore
