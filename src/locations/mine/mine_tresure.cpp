/*
 * Shows what came out of a cell and sees it through to payment. Setup draws the value; a tap or
 * AutoCollect then leads to Collect, which records the debt, flies the picture to the tagged
 * target and pays on landing, or pays at once when there is no target. A bomb is frozen and shakes
 * instead, and MineSlot destroys it when the fuse ends.
 */
#include "locations/mine/mine_tresure.h"

#include <cmath>

#include "core/audio/play_sound.h"
#include "core/rewards/owed_rewards.h"
#include "core/text/text_utils.h"
#include "engine/animation/tween.h"
#include "engine/physics/collider.h"
#include "engine/physics/falling_body.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "locations/mine/mine_treasure_utils.h"

namespace Korvane::Gushmore {
namespace {

constexpr const char* kTargetTag = "mineMini";
constexpr Vec2 kFuseShake{0.3F, 0.3F};
constexpr float kSwellSeconds = 0.5F;
constexpr float kSwollenScale = 2;
constexpr float kLandSeconds = 0.8F;
constexpr float kLandedScale = 0.2F;

}  // namespace

GUSHMORE_COMPONENT(MineTresure);

void MineTresure::Declare(Fields& fields) {
  fields("sprites", _sprites)("picture", _picture)("valueText", _valueText)("flightOrder", _flightOrder);
}

void MineTresure::Setup(GroundType type) {
  _prizeType = type;
  _prizeValue = MineTreasureUtils::DrawValue(type);
  _picture->SetSprite(_sprites->GetSlotSprite(type));
  // Only the text is cut to a whole number; `_prizeValue` keeps its fraction for the payment.
  _valueText->SetText(_prizeValue > 1 ? "X" + TextUtils::FormatShort(std::trunc(_prizeValue)) : "");
  if (type == GroundType::BOMB) {
    Freeze();
    Tween::Shake(this, kFuseShake, kFuseSeconds);
  }
}

void MineTresure::AutoCollect() {
  if (IsWaiting()) Collect();
}

void MineTresure::OnPointerDown(const PointerEvent&) {
  if (!IsWaiting()) return;
  PlaySound("click");
  Collect();
}

void MineTresure::Freeze() {
  Get<Collider>()->SetEnabled(false);
  Get<FallingBody>()->SetEnabled(false);
}

void MineTresure::Collect() {
  // Set first, so a tap during the flight, or the row leaving the shaft, can't collect it again.
  _collected = true;
  // The values are copied, so the payment doesn't need this object to be alive.
  const Action pay =
      OwedRewards::Owe([type = _prizeType, value = _prizeValue] { MineTreasureUtils::Pay(type, value); });
  const Ref<Object> target = Scenes::FindTagged(kTargetTag);
  if (!target) {
    // The shaft can still scroll after its panel has closed.
    pay();
    Self().Destroy();
    return;
  }
  Freeze();
  // Out of the shaft, whose rows move and whose edges clip.
  Self().SetParent(nullptr, Keep::World);
  Self().SetSorting(Sorting{.layer = SortingLayer::UI, .order = _flightOrder});
  StartRoutine(MovePrize(target->Position(), pay));
}

Routine MineTresure::MovePrize(Vec2 target, Action pay) {
  Tween::Scale(this, kSwollenScale, kSwellSeconds);
  // Growing and moving take equally long, so one wait covers both. A flight from 0 to 4 swells
  // until it reaches 2, and lasts 1.3 seconds in all.
  co_await Tween::Move(this, Lerp(Self().Position(), target, 0.5F), kSwellSeconds).Finished();
  Tween::Move(this, target, kLandSeconds);
  co_await Tween::Scale(this, kLandedScale, kLandSeconds).Finished();
  pay();
  Self().Destroy();
}

}  // namespace Korvane::Gushmore
