/*
 * Prints numbers through patterns and fills the fields of format strings. `FormatWith` finds the
 * fields and hands each one's pattern to `FormatArg::Text`, which picks a route by the type held.
 * A number with a pattern becomes a `Decimal`, is rounded to the places its `Section` allows and
 * only then printed, so the choice of sign and section can depend on the rounded digits. Fractions
 * without a pattern skip that rounding.
 */
#include "engine/base/format.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/base/strings.h"

namespace Korvane::Gushmore {
namespace {

constexpr int kDoubleDigits = 15;
constexpr int kFloatDigits = 7;
constexpr int kSmallestPlainExponent = -4;
constexpr int kDefaultDecimals = 2;

/// A number as decimal digits, so that rounding works on what a reader sees and not on the binary value.
struct Decimal {
  bool negative = false;
  // The value is 0.digits times ten to the power `point`: "5" with point -1 is 0.05. Trailing
  // zeros are cut off, and zero has no digits at all.
  std::string digits;
  /// How many of the digits stand before the point.
  int point = 0;

  static Decimal From(std::int64_t value) {
    // The sign is cut from the text and the value never negated, as the lowest 64-bit integer has
    // no positive counterpart.
    std::string digits = std::to_string(value).substr(value < 0 ? 1 : 0);
    const int length = static_cast<int>(digits.size());
    return Decimal{value < 0, std::move(digits), length}.Trimmed();
  }

  static Decimal From(double value, int precision) {
    // With 15 digits, 123 comes as "1.23000000000000e+02" and gives digits "123" and point 3. NaN
    // and infinity have no such form, so the caller must keep them out.
    const std::string text = fmt::format("{:.{}e}", std::abs(value), precision - 1);
    const auto exponent = text.find('e');
    return Decimal{value < 0, text[0] + text.substr(2, exponent - 2), std::stoi(text.substr(exponent + 1)) + 1}
        .Trimmed();
  }

  bool IsZero() const { return digits.empty(); }

  Decimal Trimmed() const {
    Decimal result = *this;
    // If there are only zeros, the search gives npos, and npos + 1 wraps to 0, so the whole text
    // goes.
    result.digits.erase(digits.find_last_not_of('0') + 1);
    return result.IsZero() ? Decimal{} : result;
  }

  Decimal Rounded(int decimals) const {
    const int keep = point + decimals;
    if (keep >= std::ssize(digits)) return *this;
    if (keep < 0) return {};
    Decimal result{negative, digits.substr(0, keep), point};
    // Trailing nines carry: 9.96 to one decimal keeps "99", loses both and becomes "1" with point
    // 2, which is 10. With `keep` at 0 the same branch rounds 0.05 up to 0.1.
    if (digits[keep] >= '5') {
      while (!result.digits.empty() && result.digits.back() == '9') result.digits.pop_back();
      if (result.digits.empty()) return {negative, "1", point + 1};
      ++result.digits.back();
    }
    return result.Trimmed();
  }

  std::string Whole() const {
    std::string whole = digits;
    whole.resize(std::max(point, 0), '0');
    return whole;
  }

  std::string Fraction() const {
    if (point < 0) return std::string(-point, '0') + digits;
    return point < std::ssize(digits) ? digits.substr(point) : "";
  }
};

/// One section of a pattern: literal text around a run of digit places.
struct Section {
  std::string prefix;
  std::string suffix;
  bool hasDigits = false;
  bool grouped = false;
  std::size_t minWhole = 0;
  std::size_t minDecimals = 0;
  int maxDecimals = 0;

  explicit Section(std::string_view pattern) {
    const auto first = pattern.find_first_of("0#.");
    prefix = pattern.substr(0, first);
    if (first == std::string_view::npos) return;
    const auto last = pattern.find_last_of("0#.");
    hasDigits = true;
    suffix = pattern.substr(last + 1);
    bool afterPoint = false;
    for (const char place : pattern.substr(first, last - first + 1)) {
      if (place == '.') {
        afterPoint = true;
      } else if (place == ',') {
        grouped = true;
      } else if (afterPoint) {
        ++maxDecimals;
        // A `0` makes the decimal places up to it obligatory, so "0.0#" asks for one decimal and
        // allows two.
        if (place == '0') minDecimals = maxDecimals;
      } else if (place == '0' || minWhole > 0) {
        ++minWhole;
      }
    }
  }

  std::string Print(const Decimal& rounded) const {
    if (!hasDigits) return prefix;
    std::string whole = rounded.Whole();
    if (whole.size() < minWhole) whole.insert(0, minWhole - whole.size(), '0');
    if (grouped) {
      // Commas go in from the right, so that the positions still to come do not shift: 1234567
      // becomes 1234,567 and then 1,234,567.
      for (auto at = std::ssize(whole) - 3; at > 0; at -= 3) whole.insert(at, 1, ',');
    }
    std::string fraction = rounded.Fraction();
    if (fraction.size() < minDecimals) fraction.resize(minDecimals, '0');
    return prefix + whole + (fraction.empty() ? "" : ".") + fraction + suffix;
  }
};

/// Spells "F2", "N0" and "D3" out as digit places.
std::string ExpandShorthand(std::string_view pattern) {
  // The pattern must not be empty, or `substr(1)` throws; both callers of `PrintPattern` see to
  // that.
  const auto count = ParseInteger(pattern.substr(1));
  if (!count && pattern.size() > 1) return std::string(pattern);
  const std::string kind = ToLower(std::string(1, pattern[0]));
  if (kind == "d") return std::string(std::max<std::int64_t>(count.value_or(1), 1), '0');
  if (kind != "f" && kind != "n") return std::string(pattern);
  return (kind == "n" ? "#,0." : "0.") + std::string(count.value_or(kDefaultDecimals), '0');
}

std::string PrintPattern(const Decimal& number, std::string_view pattern) {
  const auto sections = Split(ExpandShorthand(pattern), ";");
  if (sections.empty()) return "";
  const bool ownNegative = number.negative && sections.size() > 1;
  const Section section(sections[ownNegative ? 1 : 0]);
  const Decimal rounded = number.Rounded(section.maxDecimals);
  // The test comes after rounding: -0.04 under "0.0" prints "0.0" without a minus, and a third
  // section also takes values that merely round to zero.
  if (rounded.IsZero()) return Section(sections[sections.size() > 2 ? 2 : 0]).Print(rounded);
  return (number.negative && !ownNegative ? "-" : "") + section.Print(rounded);
}

std::string PrintFraction(double value, int precision, std::string_view pattern) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  Decimal number = Decimal::From(value, precision);
  if (!pattern.empty()) return PrintPattern(number, pattern);
  const int exponent = number.point - 1;
  // With 15 digits, 1e15 becomes "1E+15"; 0.0001 stays plain, while 0.00001 becomes "1E-05".
  const bool scientific = exponent >= precision || exponent < kSmallestPlainExponent;
  if (scientific) number.point = 1;
  // `Print` does not round, so "0.#" shows all the digits there are.
  return (number.negative ? "-" : "") + Section("0.#").Print(number) +
         (scientific ? fmt::format("E{:+03}", exponent) : "");
}

}  // namespace

std::string FormatArg::Text(std::string_view pattern) const {
  if (const auto* text = std::get_if<std::string>(&_value)) return *text;
  // Seven digits hide what widening to double uncovers: 0.1F prints as "0.1".
  if (const auto* single = std::get_if<float>(&_value)) return PrintFraction(*single, kFloatDigits, pattern);
  if (const auto* fraction = std::get_if<double>(&_value)) return PrintFraction(*fraction, kDoubleDigits, pattern);
  const auto whole = std::get<std::int64_t>(_value);
  return pattern.empty() ? std::to_string(whole) : PrintPattern(Decimal::From(whole), pattern);
}

std::string FormatWith(std::string_view format, const FormatArgs& args) {
  const auto mismatch = [format] {
    return std::invalid_argument(fmt::format("the format \"{}\" does not match its arguments", format));
  };
  std::string text;
  // Only fields without a number move this on, so "{1}{}" takes argument 1 and then argument 0.
  std::int64_t next = 0;
  for (std::size_t at = 0; at < format.size(); ++at) {
    const char letter = format[at];
    if (letter != '{' && letter != '}') {
      text += letter;
    } else if (at + 1 < format.size() && format[at + 1] == letter) {
      text += format[at++];
    } else {
      const auto close = format.find('}', at);
      if (letter == '}' || close == std::string_view::npos) throw mismatch();
      const auto field = format.substr(at + 1, close - at - 1);
      const auto colon = field.find(':');
      const auto number = field.substr(0, colon);
      // An unreadable number becomes -1 and fails the range check below.
      const std::int64_t index = number.empty() ? next++ : ParseInteger(number).value_or(-1);
      if (index < 0 || index >= std::ssize(args)) throw mismatch();
      text += args[index].Text(colon == std::string_view::npos ? "" : field.substr(colon + 1));
      at = close;
    }
  }
  return text;
}

}  // namespace Korvane::Gushmore
