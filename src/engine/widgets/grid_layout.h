#pragma once

#include "engine/widgets/layout.h"

namespace Korvane::Gushmore {

/// Puts the children into equal cells, row by row from the top.
class GridLayout final : public Layout {
 public:
  GridLayout() { _valign = VerticalAlign::Top; }
  void Declare(Fields& fields) override;
  /// 0 is as many as fit.
  void SetColumns(int columns);

 private:
  Vec2 Measure(const std::vector<Object*>& children, Vec2 area) override;
  void Place(const std::vector<Object*>& children, const Rect& block) override;
  bool Arranges(const Object& child) const override { return child.Anchors().Size() == Vec2{}; }

  Vec2 _cell;
  int _columns = 0;
  Vec2 _measuredCell;
  int _measuredColumns = 1;
};

}  // namespace Korvane::Gushmore
