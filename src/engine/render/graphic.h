#pragma once

#include "engine/render/draw_list.h"
#include "engine/scene/component.h"

namespace Korvane::Gushmore {

/// What a graphic inherits from the objects above it.
struct DrawContext {
  /// The product of the group alphas.
  float alpha = 1;
  /// In world units.
  Rect clip;
};

/// A component that draws. Disabling it hides it.
class Graphic : public Component {
 public:
  void Declare(Fields& fields) override { fields("color", _color); }
  bool IsCloned() const override { return true; }

  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }
  float Alpha() const { return _color.a; }
  void SetAlpha(float alpha) { _color.a = Clamp01(alpha); }

  virtual void Draw(DrawList& list, const DrawContext& context) = 0;

 protected:
  /// The colour with the group alpha worked in.
  Color Tint(const DrawContext& context) const { return _color.WithAlpha(_color.a * context.alpha); }

 private:
  Color _color;
};

/// Cuts off what is drawn, and what can be touched, outside its object's rectangle.
class Mask final : public Component {
 public:
  bool IsCloned() const override { return true; }
};

}  // namespace Korvane::Gushmore
