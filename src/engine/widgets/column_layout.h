#pragma once

#include "engine/widgets/layout.h"

namespace Korvane::Gushmore {

/// Stacks the children from the top down. With `sizeTexts`, texts take the height that they need.
class ColumnLayout final : public Layout {
 public:
  ColumnLayout() { _valign = VerticalAlign::Top; }
  void Declare(Fields& fields) override;

 private:
  Vec2 Measure(const std::vector<Object*>& children, Vec2 area) override;
  void Place(const std::vector<Object*>& children, const Rect& block) override;
  bool Arranges(const Object& child) const override { return child.Anchors().Size().y == 0; }

  bool _sizeTexts = false;
};

}  // namespace Korvane::Gushmore
