/*
 * Moves a tool with the finger and tells listeners where it is and where it was let go. While
 * enabled it listens for its own kind's count message, so the collider follows the stock.
 */
#include "locations/mine/mine_game_tool.h"

#include "core/messaging/messenger.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "locations/mine/mine_utils.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(MineGameTool);

void MineGameTool::Awake() {
  _restPosition = Self().LocalPosition();
  Rest();
}

void MineGameTool::OnEnable() {
  Messenger::AddListener(MineUtils::GetCountMessage(_toolType), this, &MineGameTool::UpdateState);
  UpdateState();
}

void MineGameTool::OnDisable() { Messenger::RemoveListeners(this); }

void MineGameTool::OnDrag(const PointerEvent& event) {
  Self().SetPosition(event.position);
  Get<SpriteRenderer>()->SetEnabled(true);
  OnMove.Invoke(event.position);
}

// Listeners get the finger's place from the event, since the tool is already home by then.
void MineGameTool::OnEndDrag(const PointerEvent& event) {
  Rest();
  OnDrop.Invoke(event.position);
}

void MineGameTool::UpdateState() { Get<Collider>()->SetEnabled(MineUtils::GetAmount(_toolType) >= 1); }

void MineGameTool::Rest() {
  Self().SetLocalPosition(_restPosition);
  Get<SpriteRenderer>()->SetEnabled(false);
}

}  // namespace Korvane::Gushmore
