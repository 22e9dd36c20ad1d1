#include "core/text/text_utils.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

#include "engine/base/format.h"
#include "engine/base/numbers.h"

namespace Korvane::Gushmore {
namespace {

constexpr std::string_view kNumberLetters = "KMBTqQsSON";

double Showable(double number) {
  using Limits = std::numeric_limits<double>;
  return std::isnan(number) || number == 0 ? 0 : std::clamp(number, Limits::lowest(), Limits::max());
}

double PowerOfTen(int exponent) { return std::pow(10.0, exponent); }

std::string FirstTwoDigits(double number, int exponent) {
  return ToText(std::floor(number / PowerOfTen(exponent - 1)) / 10, "0.#");
}

/// The power of ten of a short text, in single precision: the number is rounded to a float and its logarithm to the
/// nearest float, so the last numbers below a power of ten already count as that power (999,998,890 is 0.9B).
/// Numbers beyond the floats take the double's logarithm.
int ShortTextExponent(double number) {
  const float single = static_cast<float>(number);
  const double logarithm = std::isfinite(single) ? static_cast<float>(std::log10(double{single})) : std::log10(number);
  return Saturate<int>(std::floor(logarithm));
}

}  // namespace

std::string TextUtils::FormatShort(double rawNumber) {
  const double number = Showable(rawNumber);
  if (number < 1000) return ToText(number);

  const int exponent = ShortTextExponent(number);
  const int group = exponent / 3;
  if (group > std::ssize(kNumberLetters)) return Concat(FirstTwoDigits(number, exponent), "e", exponent);
  const std::string digits =
      exponent % 3 == 0 ? FirstTwoDigits(number, exponent) : FormatLong(number / PowerOfTen(3 * group));
  return digits + kNumberLetters[group - 1];
}

std::string TextUtils::FormatLong(double rawNumber) { return ToText(std::floor(Showable(rawNumber)), "0"); }

double TextUtils::Round(double rawNumber) {
  if (!std::isfinite(rawNumber) || rawNumber < 100) return rawNumber;
  const double unit = PowerOfTen(Saturate<int>(std::log10(rawNumber)) - 1);
  return unit * RoundToEven(rawNumber / unit);
}

}  // namespace Korvane::Gushmore
