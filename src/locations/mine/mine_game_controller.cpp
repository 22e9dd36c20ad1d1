/*
 * Runs the digging game: slides its panel in and out, and turns dragged tools into digging. Moving
 * a tool marks the slots it would affect, and dropping it uses it there if the stock allows. Both
 * read _currentTool, which each tool event sets first. The pick needs a slot that is neither dug
 * nor dark, the small dynamite needs a dug one, and the big dynamite leaves the decision to the
 * slot.
 */
#include "locations/mine/mine_game_controller.h"

#include "core/audio/play_sound.h"
#include "core/boot/context.h"
#include "core/messaging/messenger.h"
#include "core/scheduling/delayed_callback.h"
#include "engine/render/graphic.h"
#include "engine/widgets/button.h"
#include "locations/mine/mine_game_tool.h"
#include "locations/mine/mine_shaft.h"
#include "locations/mine/mine_utils.h"

namespace Korvane::Gushmore {
namespace {

using enum MineGameToolType;

constexpr float kOffScreenX = 16;
constexpr float kOpenSeconds = 0.5F;
constexpr float kCloseSeconds = 1;
constexpr float kFadeSeconds = 1;

bool CanPick(const MineSlot& slot) { return !slot.IsDug() && !slot.IsDark(); }

// The result is dereferenced unchecked, so every slot must sit below a MineRow in the scene.
MineRow& RowOf(const MineSlot& slot) { return *slot.GetObject()->GetInParents<MineRow>(); }

}  // namespace

GUSHMORE_COMPONENT(MineGameController);

void MineGameController::Declare(Fields& fields) {
  fields("closeButtons", _closeButtons)("background", _background)("shaft", _shaft)("helpHand", _helpHand);
}

void MineGameController::Start() {
  for (const auto& button : _closeButtons) button->OnClick.Add(this, &MineGameController::Hide);
  for (const auto& tool : Self().GetAllInChildren<MineGameTool>()) {
    // Every event names its tool anew, since two fingers can drag two tools.
    tool->OnMove.Add(this, [this, type = tool->ToolType()](Vec2 position) {
      SetCurrentToolType(type);
      SetCurrentToolPosition(position);
    });
    tool->OnDrop.Add(this, [this, type = tool->ToolType()](Vec2 position) {
      SetCurrentToolType(type);
      OnDropItem(position);
    });
  }
  if (MineUtils::IsFirstMeet()) {
    // Marked as soon as the hand is shown, so it appears on the first meeting only.
    MineUtils::SetFirstMeet();
    _helpHand->SetActive(true);
  }
}

void MineGameController::Show() {
  SetActive(true);
  Self().SetTouchable(true);
  Slide(0, kOpenSeconds, 1);
}

void MineGameController::Hide() {
  // Touches are cut off at once, while the panel is still sliding out; Show allows them again.
  Self().SetTouchable(false);
  Slide(kOffScreenX, kCloseSeconds, 0);
  _slide.OnComplete(this, &MineGameController::HideFast);
  Messenger::Broadcast(MessengerKeys::MINE_MINIGAME_CLOSED);
}

void MineGameController::HideFast() {
  _slide.Kill();
  _fade.Kill();
  _background->SetAlpha(0);
  // Closing slides the panel to 16, and this puts it at -16, so that the next Show enters from the
  // side opposite to its exit.
  Self().SetPosition({-kOffScreenX, 0});
  SetActive(false);
}

void MineGameController::Slide(float x, float seconds, float backgroundAlpha) {
  // Reopening during a close must stop the old slide, whose end would call HideFast and switch the
  // game off.
  _slide.Kill();
  _fade.Kill();
  _slide = Tween::MoveX(this, x, seconds);
  _fade = Tween::Fade(_background, backgroundAlpha, kFadeSeconds);
}

void MineGameController::SetCurrentToolType(MineGameToolType tool) {
  _currentTool = tool;
  // The first move or drop of a tool shows that the hint is no longer needed.
  _helpHand->SetActive(false);
}

void MineGameController::SetCurrentToolPosition(Vec2 position) {
  // Resets before selecting, since SelectSlot only adds marks and would leave those of the slot
  // just left.
  _shaft->ResetSlots();
  if (const Ref<MineSlot> slot = MineSlot::At(position)) SelectSlot(*slot);
}

void MineGameController::SelectSlot(MineSlot& slot) const {
  if (_currentTool == PICK && CanPick(slot)) slot.SetLight(true);
  if (_currentTool == DYNAMITE && slot.IsDug()) RowOf(slot).SelectRow(slot);
  if (_currentTool == DYNAMITE_BIG) slot.SelectSlotsBigDynamite(false);
}

void MineGameController::OnDropItem(Vec2 position) {
  _shaft->ResetSlots();
  const Ref<MineSlot> slot = MineSlot::At(position);
  if (!slot) return;
  // An empty stock makes the drop have no effect on the slot.
  if (MineUtils::GetAmount(_currentTool) >= 1) UseTool(slot);
  _shaft->CheckDarkGrounds();
}

void MineGameController::UseTool(const Ref<MineSlot>& slot) {
  if (_currentTool == PICK && CanPick(*slot)) {
    PlaySound("mine_weapon_pick");
    slot->BreakSlot(false);
    MineUtils::AppendPicksAmount(-1);
  } else if (_currentTool == DYNAMITE && slot->IsDug()) {
    PlaySound("bomb_2");
    // Holds the slot itself and does not look at _currentTool, which another finger may have
    // changed before the delayed call runs.
    const auto explode = [slot] {
      RowOf(*slot).DestroyRow(*slot);
      MineUtils::AppendSmallDynamitesAmount(-1);
    };
    Context::DelayedCallback().Invoke(0, {this, explode});
  } else if (_currentTool == DYNAMITE_BIG) {
    PlaySound("bomb_2");
    const auto explode = [slot] {
      // The dynamite is used up only if the call reports success.
      if (slot->SelectSlotsBigDynamite(true)) MineUtils::AppendBigDynamitesAmount(-1);
    };
    Context::DelayedCallback().Invoke(0, {this, explode});
  }
}

}  // namespace Korvane::Gushmore
