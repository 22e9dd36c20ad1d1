#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"

namespace Korvane::Gushmore {

/// A text with its tags worked in.
struct Markup {
  /// A letter, or a picture that stands in the line.
  struct Symbol {
    char32_t letter = 0;
    Sprite sprite;
    std::optional<Color> color;
  };

  /// What is no known tag stays as it is written; an unknown colour or sprite is logged as an error.
  static Markup Parse(std::string_view text);

  std::vector<Symbol> symbols;
  std::string plain;
};

}  // namespace Korvane::Gushmore
