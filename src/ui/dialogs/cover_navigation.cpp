#include "ui/dialogs/cover_navigation.h"

#include <algorithm>

#include "engine/scene/scenes.h"
#include "engine/widgets/canvas.h"

namespace Korvane::Gushmore {

namespace {

constexpr const char* kNavigation = "hud/navigation";

}  // namespace

GUSHMORE_COMPONENT(CoverNavigation);

void CoverNavigation::Awake() {
  _naturalSize = Self().SizeDelta();
  _naturalPlace = Self().AnchoredPosition();
}

void CoverNavigation::LateUpdate() {
  // Half covered, the buttons' captions would show under the bar; so it takes the navigation's whole strip of the
  // screen, and what of it lies behind the dialog's panel stays hidden there.
  Self().SetSizeDelta(_naturalSize);
  Self().SetAnchoredPosition(_naturalPlace);
  const Ref<Object> navigation = Scenes::FindNamed(kNavigation);
  const Ref<Canvas> canvas = Self().GetInParents<Canvas>();
  if (!navigation || !navigation->IsActive() || !canvas) return;
  const Rect bar = Self().WorldRect();
  const float navigationTop = navigation->WorldRect().max.y;
  const Vec2 scale = Self().WorldScale();
  if (bar.min.y >= navigationTop || scale.x == 0 || scale.y == 0) return;
  const Rect screen = canvas->GetObject()->WorldRect();
  const float rise = std::max(0.0F, navigationTop - bar.max.y);
  const Vec2 growth{screen.Size().x - bar.Size().x, bar.min.y - screen.min.y + rise};
  Self().SetSizeDelta({_naturalSize.x + growth.x / scale.x, _naturalSize.y + growth.y / scale.y});
  Self().SetAnchoredPosition({_naturalPlace.x, _naturalPlace.y + rise / scale.y});
}

}  // namespace Korvane::Gushmore
