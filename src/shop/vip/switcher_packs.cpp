/*
 * Leafs through kPacks in a ring. An arrow or a sideways swipe calls Turn, which changes the index
 * at once and slides the old pack out. When that slide ends, SlideIn changes the title and picture
 * out of view and brings them in from the opposite side. The index is shared by the pack, its
 * indicator and callers of Pack().
 */
#include "shop/vip/switcher_packs.h"

#include <cmath>

#include "core/premium/prem_kits_setup.h"
#include "engine/animation/tween.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"

namespace Korvane::Gushmore {
namespace {

constexpr float kDimAlpha = 0.2F;
constexpr float kIndicatorSeconds = 0.15F;
constexpr float kSlideOutSeconds = 0.5F;
constexpr float kSlideInSeconds = 0.25F;

}  // namespace

GUSHMORE_COMPONENT(SwitcherPacks);

void SwitcherPacks::Declare(Fields& fields) {
  fields("info", _info)("indicates", _indicates)("slide", _slide)("title", _title)("picture", _picture);
  fields("previous", _previous)("next", _next)("defaultShift", _defaultShift);
}

void SwitcherPacks::Start() {
  // Read before the first turn moves the slide, as every SlideIn returns to this x.
  _restX = _slide->AnchoredPosition().x;
  _previous->OnClick.Add(this, [this] { Turn(/*isLeftward=*/false); });
  _next->OnClick.Add(this, [this] { Turn(/*isLeftward=*/true); });
  ShowPack();
}

bool SwitcherPacks::WantsDrag(const PointerEvent& event) const {
  // Takes only a drag that is more sideways than upright: (30, -10) counts, while (10, 30) and an
  // exact diagonal do not.
  const Vec2 way = event.position - event.pressPosition;
  return std::abs(way.x) > std::abs(way.y);
}

// The whole turn happens as the drag begins, so one swipe turns one pack however far it goes on.
void SwitcherPacks::OnBeginDrag(const PointerEvent& event) { Turn(event.position.x < event.pressPosition.x); }

void SwitcherPacks::Turn(bool isLeftward) {
  const float aim = isLeftward ? -_defaultShift : _defaultShift;
  // The index changes now but the slide shows the old pack until SlideIn, so the info button stays
  // off in between. Otherwise it could open a card for a pack not yet in view.
  _info->SetInteractable(false);
  Tween::Fade(_indicates.at(_index), kDimAlpha, kIndicatorSeconds);
  // Adds size - 1 to step back, since the unsigned index must not drop below zero: with three
  // packs, 0 goes to (0 + 2) % 3 = 2.
  _index = (_index + (isLeftward ? 1 : kPacks.size() - 1)) % kPacks.size();
  Tween::Fade(_indicates.at(_index), 1, kIndicatorSeconds);
  // A quick second turn stops the slide under way, so that two tweens do not pull at the same x.
  Tween::KillAll(_slide);
  // With a shift of 700, a leftward turn leaves towards -700 and the next pack enters from 700.
  Tween::AnchoredMoveX(_slide, aim, kSlideOutSeconds).OnComplete(this, [this, aim] { SlideIn(-aim); });
}

void SwitcherPacks::SlideIn(float fromX) {
  ShowPack();
  _info->SetInteractable(true);
  _slide->SetAnchoredPosition({fromX, _slide->AnchoredPosition().y});
  Tween::AnchoredMoveX(_slide, _restX, kSlideInSeconds);
}

void SwitcherPacks::ShowPack() {
  _title->SetText(Pack().key);
  _picture->SetSprite(PremKitsSetup::Instance().Get(Pack().kit).icon);
}

}  // namespace Korvane::Gushmore
