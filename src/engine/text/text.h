#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/render/graphic.h"
#include "engine/text/alignment.h"
#include "engine/text/localization.h"
#include "engine/text/phrase.h"

namespace Korvane::Gushmore {

class TextLayout;

/// A label in its object's rectangle; a width or height of 0 sets no limit.
///
/// Understands "[color=gold]...[/color]" and "[sprite=icons/oil]", and the same in angle brackets.
class Text final : public Graphic {
 public:
  Text();
  ~Text() override;
  void Declare(Fields& fields) override;

  /// Shows this as it is, and ends the binding to a term.
  void SetText(std::string text);

  /// Shows the term's text, also after a change of language.
  template <class... Args>
  void SetTerm(const std::string& term, const Args&... args) {
    Bind(term, FormatArgs{FormatArg(args)...});
  }

  /// Fills the term that the label already has.
  template <class... Args>
  void SetArgs(const Args&... args) {
    SetTerm(GetTerm(), args...);
  }

  /// Fills "{NAME}" in this and every later term.
  void SetParameter(const std::string& name, const FormatArg& value);

  /// With its markup.
  const std::string& GetText() const;
  /// As the player reads it.
  std::string PlainText() const;
  /// Empty unless bound to one.
  const std::string& GetTerm() const { return _phrase.term.Name(); }

  float FontSize() const { return _size; }
  void SetFontSize(float size);
  void SetAlign(Align align) { _align = align; }
  float Outline() const { return _outline; }
  void SetOutline(float width) { _outline = width; }
  void SetOutlineColor(Color color) { _outlineColor = color; }

  /// The room that the text needs at its full size, wrapped at `width` if that is given.
  Vec2 PreferredSize(float width = 0) const;
  /// True when it does not fit its rectangle even at its smallest size.
  bool Overflows() const;
  /// The box around the lines as they are shown, in world units.
  Rect Bounds() const;

  void Draw(DrawList& list, const DrawContext& context) override;

 private:
  void Bind(const std::string& term, FormatArgs args);
  void Show(std::string text);
  void Changed();
  TextLayout& Shaped() const;
  const TextLayout& Fitted() const;
  Rect LineRect(const TextLayout& layout, std::size_t line) const;
  float WithinOutline(float width) const;

  Phrase _phrase;
  float _size = 28;
  std::optional<float> _minSize;
  float _outline = 0;
  std::optional<Color> _outlineColor;
  Align _align = Align::Centre;
  VerticalAlign _valign = VerticalAlign::Middle;
  bool _wrap = true;

  // A bound label translates itself when it is next asked.
  mutable std::string _text;
  mutable int _languageRevision = -1;
  mutable std::unique_ptr<TextLayout> _layout;
};

}  // namespace Korvane::Gushmore
