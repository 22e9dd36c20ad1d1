#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Korvane::Gushmore {

/// One key of a JSON document, where it stands.
struct JsonKey {
  /// The JSON pointer of its value, such as "/remote_config/big-oil-event".
  std::string pointer;
  std::string name;
  std::size_t line = 0;
  /// Its object has named it before; a parser keeps the last value.
  bool repeated = false;
};

/// The keys of the outermost `depth` levels of a valid JSON document, in the order written, repeats included. Empty
/// when the text is not valid.
std::vector<JsonKey> KeysOf(std::string_view text, std::size_t depth);

/// A JSON value's kind as a message names it, "a string", "an object" or "null", from its parser's name for it.
std::string KindOfJson(std::string_view typeName);

}  // namespace Korvane::Gushmore
