/*
 * Reads the screen's rectangle and a text's bounds afresh on each call.
 */
#include "ui/helpers/view_utils.h"

#include <cmath>

#include "engine/scene/screen.h"
#include "engine/text/text.h"

namespace Korvane::Gushmore {

float ViewUtils::ScreenHalfHeight() { return Screen::WorldRect().max.y; }

float ViewUtils::CanvasHeight() { return Screen::WorldRect().Size().y / Screen::kCanvasScale; }

// The inverse transform takes the bounds back to the text's own units before rounding.
float ViewUtils::GetOneLineTextWidth(const Text& text) {
  return std::round(text.GetObject()->WorldTransform().Inverse().Bounds(text.Bounds()).Size().x);
}

}  // namespace Korvane::Gushmore
