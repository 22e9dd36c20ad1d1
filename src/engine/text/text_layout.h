#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/text/markup.h"

namespace Korvane::Gushmore {

/// Breaks a text into lines and finds the size at which they fit a box.
class TextLayout {
 public:
  /// What the text must fit; a side of 0 sets no limit.
  struct Limits {
    Vec2 box;
    float size = 0;
    float minSize = 0;
    bool wrap = true;

    bool operator==(const Limits&) const = default;
  };

  struct Line {
    std::size_t first = 0;
    std::size_t end = 0;
  };

  // Fractions of the font size
  static constexpr float kLinePitch = 1.18F;
  static constexpr float kSpriteHeight = 1.15F;

  explicit TextLayout(std::string_view text);

  const Markup& GetMarkup() const { return _markup; }
  /// The room needed at this font size, wrapped at `width` unless that is 0.
  Vec2 Measure(float size, float width) const;

  /// Settles what is below; free when the limits are those of the last call.
  void Fit(const Limits& limits);
  float FontSize() const { return _fontSize; }
  bool Overflows() const { return _overflows; }
  const std::vector<Line>& Lines() const { return _lines; }
  float Height() const { return Extent(_lines).y * _fontSize; }
  float Width(const Line& line) const { return Span(line) * _fontSize; }
  /// From the start of the line to one of its symbols.
  float Offset(const Line& line, std::size_t symbol) const {
    return (_starts[symbol] - _starts[line.first]) * _fontSize;
  }

  /// Where a picture stands from its pen on the baseline, in fractions of the font size.
  static Rect SpriteRect(const Sprite& sprite);

 private:
  std::vector<Line> Break(float size, float width) const;
  float Span(const Line& line) const { return _starts[line.end] - _starts[line.first]; }
  Vec2 Extent(const std::vector<Line>& lines) const;

  Markup _markup;
  /// The pen before each symbol and after the last, as if all stood in one line at size 1.
  std::vector<float> _starts;
  std::optional<Limits> _limits;
  std::vector<Line> _lines;
  float _fontSize = 0;
  bool _overflows = false;
};

}  // namespace Korvane::Gushmore
