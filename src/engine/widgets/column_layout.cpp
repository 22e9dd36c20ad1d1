/*
 * Measures the children as one stack, then places them downwards within the aligned block.
 */
#include "engine/widgets/column_layout.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(ColumnLayout);

void ColumnLayout::Declare(Fields& fields) {
  Layout::Declare(fields);
  fields("sizeTexts", _sizeTexts);
}

Vec2 ColumnLayout::Measure(const std::vector<Object*>& children, Vec2) {
  if (children.empty()) return {};
  // Starts one spacing short, since each child adds one: heights 40 and 60 with spacing 10 give
  // 110.
  Vec2 size{0, -_spacing.y};
  for (Object* child : children) {
    if (const auto text = child->Get<Text>(); text && _sizeTexts) {
      // The text wraps at the child's present width, so only its height changes.
      child->SetSizeDelta({child->SizeDelta().x, text->PreferredSize(child->Size().x).y});
    }
    size = {std::max(size.x, child->Size().x), size.y + _spacing.y + child->Size().y};
  }
  return size;
}

void ColumnLayout::Place(const std::vector<Object*>& children, const Rect& block) {
  float top = block.max.y;
  for (Object* child : children) {
    const Vec2 size = child->Size();
    PlaceCorner(*child, {Lerp(block.min.x, block.max.x - size.x, AlignmentShare(_align, _valign).x), top - size.y});
    top -= size.y + _spacing.y;
  }
}

}  // namespace Korvane::Gushmore
