/*
 * Records the object's resting place and size at the start, then compares them with the panel's
 * top edge in each late update and rescales only when the share changes.
 */
#include "ui/helpers/clear_of_bottom_panel.h"

#include <algorithm>

#include "engine/scene/scenes.h"
#include "engine/scene/screen.h"
#include "ui/helpers/safe_area_bottom_resizer.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(ClearOfBottomPanel);

void ClearOfBottomPanel::Start() {
  _restPosition = Self().Position();
  _restScale = Self().Scale();
  _restRect = Self().WorldRect();
  _panel = Scenes::Find<SafeAreaBottomResizer>();
}

void ClearOfBottomPanel::LateUpdate() {
  if (!_panel) return;
  const float floor = _panel->GetObject()->WorldRect().max.y + _gap * Screen::kCanvasScale;
  const float height = _restRect.Size().y;
  // For a rest rect from 0 to 4 and a floor at 1, the share is (4 - 1) / 4 = 0.75.
  const float share = height > 0 ? std::clamp((_restRect.max.y - floor) / height, 0.0F, 1.0F) : 1;
  if (share == _share) return;
  _share = share;
  Self().SetScale(_restScale * share);
  // Scaled about its pivot, the object keeps its top edge where it was.
  const float top = _restRect.max.y;
  Self().SetPosition({_restPosition.x, top - (top - _restPosition.y) * share});
}

}  // namespace Korvane::Gushmore
