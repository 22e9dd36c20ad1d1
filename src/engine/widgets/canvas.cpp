/*
 * Sizes its object so that its scaled width spans the screen.
 */
#include "engine/widgets/canvas.h"

#include "engine/scene/screen.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(Canvas);

void Canvas::Awake() {
  const std::optional<Sorting> own = Self().OwnSorting();
  // An inherited layer gives way to UI, but the order is kept.
  if (!own || own->inheritsLayer) Self().SetSorting(Sorting{SortingLayer::UI, own ? own->order : 0});
  Self().SetScale(Screen::kCanvasScale);
  Update();
}

void Canvas::Update() {
  const Vec2 pixels = Screen::PixelSize();
  const float width = std::round(Screen::kWorldWidth / Screen::kCanvasScale);
  // At 1080 by 2340 pixels, 720 across gives 1560 in height.
  Self().SetSize({width, width * pixels.y / pixels.x});
}

}  // namespace Korvane::Gushmore
