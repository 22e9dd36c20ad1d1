#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/enum.h"

namespace Korvane::Gushmore {

/// One argument of a format: a number, a flag ("True"/"False"), a text, or an enumeration member (its name).
class FormatArg {
 public:
  template <std::integral Integer>
  FormatArg(Integer value) : _value(static_cast<std::int64_t>(value)) {}
  template <NamedEnum E>
  FormatArg(E value) : _value(EnumName(value)) {}
  FormatArg(bool value) : _value(std::string(value ? "True" : "False")) {}
  FormatArg(char value) : _value(std::string(1, value)) {}
  FormatArg(float value) : _value(value) {}
  FormatArg(double value) : _value(value) {}
  FormatArg(const char* value) : _value(std::string(value)) {}
  FormatArg(std::string_view value) : _value(std::string(value)) {}
  FormatArg(std::string value) : _value(std::move(value)) {}

  /// See `ToText`.
  std::string Text(std::string_view pattern = {}) const;

 private:
  std::variant<std::int64_t, float, double, std::string> _value;
};

using FormatArgs = std::vector<FormatArg>;

/// A value as text, with a point as separator.
///
/// Without a pattern, fractions take the general form (15 significant digits, 7 for a float; "1E+15" beyond).
/// Patterns: "00", "0.0#", "#,0", sections as in "+#.##;-#.##;(0)", and "F2", "N0", "D3". Halves round away from 0.
inline std::string ToText(const FormatArg& value, std::string_view pattern = {}) { return value.Text(pattern); }

/// Fills "{0}", "{1:00}" or "{}" (the next argument); "{{" and "}}" are braces. Throws on a mismatch.
std::string FormatWith(std::string_view format, const FormatArgs& args);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
  return FormatWith(format, FormatArgs{FormatArg(args)...});
}

/// The values' texts run together, as in `Concat("LocationUtils.PURCHASED_", type)`.
template <class... Args>
std::string Concat(const Args&... args) {
  std::string text;
  ((text += FormatArg(args).Text()), ...);
  return text;
}

}  // namespace Korvane::Gushmore
