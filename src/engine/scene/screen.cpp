/*
 * Converts between pixels and world units, with the scale set by the screen's width alone.
 */
#include "engine/scene/screen.h"

#include "engine/base/statics.h"

namespace Korvane::Gushmore {
namespace {

struct ScreenState {
  Vec2 pixels{720, 1280};
};

constexpr Vec2 kFlipY{1, -1};

}  // namespace

void Screen::SetPixelSize(Vec2 size) { Statics::Get<ScreenState>().pixels = size; }
Vec2 Screen::PixelSize() { return Statics::Get<ScreenState>().pixels; }
Rect Screen::WorldRect() { return Rect::Around({}, PixelSize() / PixelsPerUnit()); }
// At 720 by 1280 a unit is 100 pixels, so pixel (0, 0) becomes (-3.6, 6.4).
Vec2 Screen::ToWorld(Vec2 pixel) { return (pixel - PixelSize() / 2) * kFlipY / PixelsPerUnit(); }
Vec2 Screen::ToPixel(Vec2 world) { return world * kFlipY * PixelsPerUnit() + PixelSize() / 2; }

}  // namespace Korvane::Gushmore
