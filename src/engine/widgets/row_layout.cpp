/*
 * Arranges children in one row by their actual widths: `Measure` first lets `SizeTexts` set the
 * widths of texts, then adds everything up, and `Place` walks the children in the same order with
 * the same spacing.
 */
#include "engine/widgets/row_layout.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(RowLayout);

void RowLayout::Declare(Fields& fields) {
  Layout::Declare(fields);
  fields("sizeTexts", _sizeTexts);
}

// Texts share what the spacing and the other children leave, in proportion to their preferred
// widths. With a room of 220, a spacing of 10, a picture of 50 and texts that want 200 and 100,
// 150 is left for 300, so they get 100 and 50.
void RowLayout::SizeTexts(const std::vector<Object*>& children, float room) const {
  const bool limited = !_fitWidth && room > 0;
  float wanted = 0;
  room += _spacing.x;
  for (const Object* child : children) {
    room -= _spacing.x;
    if (const auto text = child->Get<Text>()) {
      wanted += text->PreferredSize().x;
    } else {
      room -= child->Size().x;
    }
  }
  const float share = limited && wanted > 0 && wanted > room ? std::max(room, 1.0F) / wanted : 1;
  for (Object* child : children) {
    if (const auto text = child->Get<Text>())
      child->SetSizeDelta({text->PreferredSize().x * share, child->SizeDelta().y});
  }
}

Vec2 RowLayout::Measure(const std::vector<Object*>& children, Vec2 area) {
  if (children.empty()) return {};
  if (_sizeTexts) SizeTexts(children, area.x);
  // Starts one spacing short because the loop adds one before each child, the first included.
  Vec2 size{-_spacing.x, 0};
  for (const Object* child : children)
    size = {size.x + _spacing.x + child->Size().x, std::max(size.y, child->Size().y)};
  return size;
}

void RowLayout::Place(const std::vector<Object*>& children, const Rect& block) {
  float left = block.min.x;
  for (Object* child : children) {
    const Vec2 size = child->Size();
    PlaceCorner(*child, {left, Lerp(block.min.y, block.max.y - size.y, AlignmentShare(_align, _valign).y)});
    left += size.x + _spacing.x;
  }
}

}  // namespace Korvane::Gushmore
