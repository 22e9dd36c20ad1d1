/*
 * Fits the game's part into a surface and reads a surface's size from text.
 */
#include "platform/window/viewport.h"

#include "engine/base/strings.h"
#include "engine/scene/screen.h"

namespace Korvane::Gushmore {

Rect FitViewport(Vec2 surface) {
  constexpr float kMinRatio = Screen::kMinWorldHeight / Screen::kWorldWidth;
  constexpr float kMaxRatio = Screen::kMaxWorldHeight / Screen::kWorldWidth;
  // A surface too wide for kMinRatio gets bars at its sides, one too tall for kMaxRatio gets them
  // above and below. Neither side falls below one pixel, so an empty surface still yields a
  // rectangle of 1 by 1.
  const float width = std::max(1.0F, std::min(surface.x, std::round(surface.y / kMinRatio)));
  const float height = std::max(1.0F, std::min(surface.y, std::round(width * kMaxRatio)));
  const Vec2 corner{std::floor((surface.x - width) / 2), std::floor((surface.y - height) / 2)};
  return {corner, corner + Vec2{width, height}};
}

std::optional<Vec2> ParsePixelSize(std::string_view text) {
  constexpr std::int64_t kSmallest = 90;
  constexpr std::int64_t kLargest = 8192;
  const std::size_t cross = text.find('x');
  if (cross == std::string_view::npos) return std::nullopt;
  // A side that cannot be read counts as 0, which the range check then turns down.
  const std::int64_t width = ParseInteger(text.substr(0, cross)).value_or(0);
  const std::int64_t height = ParseInteger(text.substr(cross + 1)).value_or(0);
  if (std::min(width, height) < kSmallest || std::max(width, height) > kLargest) return std::nullopt;
  return Vec2{static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace Korvane::Gushmore
