/*
 * Turns parsed markup into pen positions once, at size 1, and then breaks and scales them for
 * whatever font size is asked. The constructor fills `_starts`, from which every later width is a
 * difference of two entries. `Measure` answers from a fresh break and leaves the fitted state
 * alone, while `Fit` stores the lines, size and overflow that the accessors report, so it has to
 * run before them.
 */
#include "engine/text/text_layout.h"

#include "engine/text/font_source.h"

namespace Korvane::Gushmore {
namespace {

constexpr float kSpriteGap = 0.07F;
/// Added to the font's own space, which outlines would all but close.
constexpr float kWordGap = 0.06F;
constexpr float kThousandsGap = 0.2F;
constexpr std::size_t kFewestGroupedDigits = 5;
constexpr int kBalancingSteps = 5;
/// In canvas units: a box cut to the measured size must not fail by rounding.
constexpr float kTolerance = 0.05F;

/// Whether a group of thousands ends at this symbol of a long whole number.
bool EndsThousands(const Markup& markup, std::size_t index) {
  const auto& symbols = markup.symbols;
  const auto isDigit = [&](std::size_t at) { return symbols[at].letter >= U'0' && symbols[at].letter <= U'9'; };
  if (!isDigit(index)) return false;
  std::size_t first = index;
  while (first > 0 && isDigit(first - 1)) --first;
  std::size_t last = index;
  while (last + 1 < symbols.size() && isDigit(last + 1)) ++last;
  const bool isFraction = first > 0 && symbols[first - 1].letter == U'.';
  // In "12345" the gap follows the 2, where three digits remain; "1234" is too short for one, and
  // the digits after a point stay together.
  return !isFraction && last - first + 1 >= kFewestGroupedDigits && last > index && (last - index) % 3 == 0;
}

}  // namespace

TextLayout::TextLayout(std::string_view text) : _markup(Markup::Parse(text)), _starts{0} {
  char32_t previous = 0;
  for (const auto& [letter, sprite, color] : _markup.symbols) {
    FontSource& font = FontSource::Instance();
    // Kerning moves the pen before this symbol, so it is added to the last entry before the next
    // one is pushed. A letter of 0 takes no part in it.
    if (previous != 0 && letter != 0) _starts.back() += font.Kerning(previous, letter);
    _starts.push_back(_starts.back() + (sprite ? SpriteRect(sprite).max.x + kSpriteGap : font.Advance(letter)));
    if (letter == U' ') _starts.back() += kWordGap;
    if (EndsThousands(_markup, _starts.size() - 2)) _starts.back() += kThousandsGap;
    previous = letter;
  }
}

Rect TextLayout::SpriteRect(const Sprite& sprite) {
  // The height is fixed and the width follows the picture's proportions: one twice as wide as high
  // reaches from 0.07 to 2.37.
  const Vec2 size = sprite.Size() * (kSpriteHeight / sprite.Size().y);
  return Rect::Around({kSpriteGap + size.x / 2, FontSource::Instance().CapitalHeight() / 2}, size);
}

Vec2 TextLayout::Measure(float size, float width) const { return Extent(Break(size, width)) * size; }

void TextLayout::Fit(const Limits& limits) {
  // `_limits` is empty before the first call, which therefore never counts as a repetition.
  if (std::exchange(_limits, limits) == limits) return;
  const auto exceeds = [](float needed, float room) { return room > 0 && needed > room + kTolerance; };
  // Steps down by whole units but ends exactly on the minimum: from 28 with a minimum of 26.5 it
  // tries 28, 27 and 26.5.
  for (_fontSize = limits.size;; _fontSize = std::max(_fontSize - 1, limits.minSize)) {
    _lines = Break(_fontSize, limits.wrap ? limits.box.x : 0);
    const Vec2 needed = Extent(_lines) * _fontSize;
    _overflows = exceeds(needed.x, limits.box.x) || exceeds(needed.y, limits.box.y);
    if (!_overflows || _fontSize <= limits.minSize) break;
  }
  if (!limits.wrap || _lines.size() < 2) return;

  // The narrowest width that needs no more lines evens them out, so that no word is left alone on the last one.
  float tooNarrow = limits.box.x / 2;
  float wideEnough = limits.box.x;
  // Halves the range each time: in a box 400 wide it tries 300, then 250 if the line count held or
  // 350 if it grew.
  for (int step = 0; step < kBalancingSteps; ++step) {
    const float width = (tooNarrow + wideEnough) / 2;
    if (auto lines = Break(_fontSize, width); lines.size() == _lines.size()) {
      _lines = std::move(lines);
      wideEnough = width;
    } else {
      tooNarrow = width;
    }
  }
}

std::vector<TextLayout::Line> TextLayout::Break(float size, float width) const {
  const auto& symbols = _markup.symbols;
  std::vector<Line> lines;
  if (symbols.empty()) return lines;
  Line line;
  // Runs one past the last symbol, where an imagined line break closes the final line.
  for (std::size_t end = 0, wordStart = 0; end <= symbols.size(); ++end) {
    const char32_t letter = end < symbols.size() ? symbols[end].letter : U'\n';
    if (letter != U' ' && letter != U'\n') continue;
    if (end > wordStart) {
      // A line without a word takes the next one whatever its width, so an overlong word overflows
      // instead of leaving an empty line.
      if (width > 0 && line.end > line.first && Span({line.first, end}) * size > width + kTolerance) {
        lines.push_back(line);
        line.first = wordStart;
      }
      line.end = end;
    }
    wordStart = end + 1;
    // An empty line is kept too, and counts towards the height.
    if (letter == U'\n') lines.push_back(std::exchange(line, {wordStart, wordStart}));
  }
  return lines;
}

Vec2 TextLayout::Extent(const std::vector<Line>& lines) const {
  if (lines.empty()) return {};
  Vec2 extent{0, 1 + static_cast<float>(lines.size() - 1) * kLinePitch};
  for (const Line& line : lines) extent.x = std::max(extent.x, Span(line));
  return extent;
}

}  // namespace Korvane::Gushmore
