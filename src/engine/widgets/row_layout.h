#pragma once

#include "engine/widgets/layout.h"

namespace Korvane::Gushmore {

/// Lines the children up from left to right. Texts take the width that they need, as far as there is room.
class RowLayout final : public Layout {
 public:
  void Declare(Fields& fields) override;

 private:
  Vec2 Measure(const std::vector<Object*>& children, Vec2 area) override;
  void Place(const std::vector<Object*>& children, const Rect& block) override;
  bool Arranges(const Object& child) const override { return child.Anchors().Size().x == 0; }
  void SizeTexts(const std::vector<Object*>& children, float room) const;

  bool _sizeTexts = true;
};

}  // namespace Korvane::Gushmore
