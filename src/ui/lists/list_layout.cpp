/*
 * Lays the sizes out line by line from the content's leading edge, keeps no state, and returns one
 * rectangle for each size in the same order.
 */
#include "ui/lists/list_layout.h"

#include <algorithm>
#include <span>

namespace Korvane::Gushmore {

ListLayout::Result ListLayout::Arrange(const std::vector<Vec2>& sizes) const {
  const auto along = [this](Vec2 size) { return IsVertical() ? size.y : size.x; };
  const auto across = [this](Vec2 size) { return IsVertical() ? size.x : size.y; };
  // At least 1, or the loop below would not advance.
  const auto perLine = static_cast<std::size_t>(std::max(lineSize, 1));

  Result result;
  float reached = scrollPadding;
  for (std::size_t first = 0; first < sizes.size(); first += perLine) {
    const auto line = std::span(sizes).subspan(first, std::min(perLine, sizes.size() - first));
    float thickness = 0;
    float breadth = across(itemsPadding) * static_cast<float>(perLine - 1);
    for (const Vec2 size : line) {
      thickness = std::max(thickness, along(size));
      breadth += across(size);
    }

    // Two rows 100 wide with a gap of 10 make 210, so the line starts at -105 and the centres fall
    // at -55 and 55.
    float edge = -breadth / 2;
    if (IsVertical() && line.size() < perLine && alignment != Alignment::Middle) {
      edge += alignment == Alignment::Left ? -breadth / 2 : breadth / 2;
    }
    for (const Vec2 size : line) {
      const float side = edge + across(size) / 2;
      const float depth = reached + thickness / 2;
      result.rows.push_back(Rect::Around(IsVertical() ? Vec2{side, -depth} : Vec2{depth, -side}, size));
      edge += across(size) + across(itemsPadding);
    }
    reached += thickness + along(itemsPadding);
  }
  // Two lines of 100, a gap of 10 and padding of 5 reach 225; without the trailing gap and with
  // the end padding that is 220.
  result.length = reached - along(itemsPadding) + scrollPadding;
  return result;
}

}  // namespace Korvane::Gushmore
