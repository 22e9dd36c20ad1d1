/*
 * Draws a plain string or a translated phrase in its object's box. New text goes through Show,
 * which drops the cached layout and invalidates a Layout on the parent. The const methods catch up
 * on demand: GetText retranslates after a language change, Shaped builds the layout and Fitted
 * fits it to the box, for Bounds and Draw to place line by line.
 */
#include "engine/text/text.h"

#include "engine/content/palette.h"
#include "engine/scene/screen.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_layout.h"
#include "engine/widgets/layout.h"

namespace Korvane::Gushmore {
namespace {

constexpr float kDefaultMinShare = 0.7F;

}  // namespace

GUSHMORE_COMPONENT(Text);

Text::Text() = default;
Text::~Text() = default;

void Text::Declare(Fields& fields) {
  Graphic::Declare(fields);
  fields("text", _text)("term", _phrase)("size", _size)("minSize", _minSize);
  fields("outline", _outline)("outlineColor", _outlineColor)("align", _align)("valign", _valign)("wrap", _wrap);
}

void Text::SetText(std::string text) {
  // Without a term, GetText no longer replaces the string when the language changes.
  _phrase.term = {};
  Show(std::move(text));
}

void Text::Bind(const std::string& term, FormatArgs args) {
  _phrase.term = Term(term);
  _phrase.args = std::move(args);
  Show(_phrase.term ? _phrase.Translate() : std::string());
}

void Text::SetParameter(const std::string& name, const FormatArg& value) {
  // Kept even while there is no term: Bind replaces only term and arguments, so parameters may be
  // set before it.
  _phrase.parameters[name] = value.Text();
  if (_phrase.term) Show(_phrase.Translate());
}

void Text::SetFontSize(float size) {
  // The cached layout can stay, since Fit and Measure are given the size on each call.
  if (std::exchange(_size, size) != size) Changed();
}

void Text::Show(std::string text) {
  // Recorded before the early return, or GetText would translate the same text again.
  _languageRevision = Localization::Revision();
  if (text == _text) return;
  _text = std::move(text);
  _layout.reset();
  Changed();
}

void Text::Changed() {
  const Ref<Object> parent = Self().Parent();
  if (const Ref<Layout> layout = parent ? parent->Get<Layout>() : nullptr) layout->Invalidate();
}

const std::string& Text::GetText() const {
  if (_phrase.term && _languageRevision != Localization::Revision()) {
    _languageRevision = Localization::Revision();
    _text = _phrase.Translate();
    _layout.reset();
  }
  return _text;
}

std::string Text::PlainText() const { return Shaped().GetMarkup().plain; }

TextLayout& Text::Shaped() const {
  const std::string& text = GetText();
  if (!_layout) _layout = std::make_unique<TextLayout>(text);
  return *_layout;
}

// With an outline of 4, a width of 100 leaves 92 and one of 6 leaves 1. Only a width of 0 or less
// gives 0, which PreferredSize also passes when the text does not wrap.
float Text::WithinOutline(float width) const { return width > 0 ? std::max(width - 2 * _outline, 1.0F) : 0; }

const TextLayout& Text::Fitted() const {
  const Vec2 box = Self().Size();
  TextLayout& layout = Shaped();
  // Without a minimum of its own, text of size 40 may shrink to 28.
  layout.Fit({{WithinOutline(box.x), box.y}, _size, _minSize.value_or(_size * kDefaultMinShare), _wrap});
  return layout;
}

Vec2 Text::PreferredSize(float width) const {
  const Vec2 size = Shaped().Measure(_size, _wrap ? WithinOutline(width) : 0);
  // Gives back what WithinOutline took off, except for a text with no width.
  return size.x > 0 ? size + Vec2{2 * _outline, 0} : size;
}

bool Text::Overflows() const { return Fitted().Overflows(); }

Rect Text::LineRect(const TextLayout& layout, std::size_t line) const {
  const Rect box = Self().LocalRect();
  const Vec2 share = AlignmentShare(_align, _valign);
  const Vec2 size{layout.Width(layout.Lines()[line]), layout.FontSize()};
  const float left = Lerp(box.min.x + _outline, box.max.x - _outline - size.x, share.x);
  // The block moves as a whole: 40 high in a box from 0 to 100, its top is at 100, 70 or 40. Each
  // further line lies one pitch lower.
  const float top = Lerp(box.min.y + layout.Height(), box.max.y, share.y) -
                    static_cast<float>(line) * TextLayout::kLinePitch * size.y;
  return {{left, top - size.y}, {left + size.x, top}};
}

Rect Text::Bounds() const {
  const TextLayout& layout = Fitted();
  // Starts from the first line, because growing an empty Rect would take in the origin.
  Rect bounds = layout.Lines().empty() ? Rect{} : LineRect(layout, 0);
  for (std::size_t line = 1; line < layout.Lines().size(); ++line) {
    const Rect rect = LineRect(layout, line);
    bounds = bounds.Including(rect.min).Including(rect.max);
  }
  return Self().WorldTransform().Bounds(bounds);
}

void Text::Draw(DrawList& list, const DrawContext& context) {
  const TextLayout& layout = Fitted();
  const Transform& world = Self().WorldTransform();
  if (world.Determinant() == 0 || Bounds().Intersection(context.clip).IsEmpty()) return;

  const float size = layout.FontSize();
  // The longer axis decides, so that text stretched one way is rasterised finely enough for that
  // direction.
  const float scale = std::max(world.xAxis.Length(), world.yAxis.Length());
  const int rasterSize = GlyphAtlas::RasterSize(size * scale * Screen::PixelsPerUnit());
  // Capitals, not the font's whole line, are what looks centred on a button.
  const float baseline = (1 - FontSource::Instance().CapitalHeight()) / 2 * size;
  const auto forEachSymbol = [&](const auto& draw) {
    for (std::size_t index = 0; index < layout.Lines().size(); ++index) {
      const TextLayout::Line& line = layout.Lines()[index];
      const Vec2 corner = LineRect(layout, index).min;
      for (std::size_t symbol = line.first; symbol < line.end; ++symbol) {
        const Vec2 pen = corner + Vec2{layout.Offset(line, symbol), baseline};
        // Scaling by the font size turns glyph rectangles, which are fractions of it, into the
        // object's units.
        draw(layout.GetMarkup().symbols[symbol], world * Transform::From(pen, 0, {size, size}));
      }
    }
  };
  const auto drawLetter = [&](char32_t letter, const Transform& pen, float outline, Color color) {
    const GlyphAtlas::Glyph& glyph = GlyphAtlas::Instance().Get(letter, rasterSize, outline);
    if (glyph.page != nullptr) list.AddRect({glyph.page, context.clip}, pen, glyph.rect, color, glyph.uv);
  };

  const Color tint = Tint(context);
  if (_outline > 0) {
    if (!_outlineColor) _outlineColor = ParseColor("ink");
    // The outline lies under the letters too, so it must fade faster than they do or it would show through.
    const Color color = _outlineColor->WithAlpha(_outlineColor->a * tint.a * tint.a);
    // All outlines are drawn before any letter, so none covers its neighbour. The outline is
    // divided by the nominal size and shrinks with the text: 4 at size 40 becomes 3 when the text
    // is fitted at 30.
    forEachSymbol([&](const Markup::Symbol& symbol, const Transform& pen) {
      if (!symbol.sprite) drawLetter(symbol.letter, pen, _outline / _size, color);
    });
  }
  forEachSymbol([&](const Markup::Symbol& symbol, const Transform& pen) {
    if (symbol.sprite) {
      // Of the tint, only the alpha reaches a sprite.
      list.AddRect({&symbol.sprite.GetTexture(), context.clip}, pen, TextLayout::SpriteRect(symbol.sprite),
                   Color().WithAlpha(tint.a));
    } else {
      // A tagged colour replaces the tint but still fades with its alpha.
      drawLetter(symbol.letter, pen, 0, symbol.color ? symbol.color->WithAlpha(symbol.color->a * tint.a) : tint);
    }
  });
}

}  // namespace Korvane::Gushmore
