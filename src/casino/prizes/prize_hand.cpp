/*
 * Makes the hand appear to tap by swapping its two sprites on a repeating job.
 */
#include "casino/prizes/prize_hand.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(PrizeHand);

void PrizeHand::Declare(Fields& fields) {
  fields("handImage", _handImage)("pressedSprite", _pressedSprite)("unPressedSprite", _unPressedSprite);
}

void PrizeHand::SetClickHand() {
  _handImage->SetEnabled(true);
  // A second job would flip the pose twice as often, so a running one is kept.
  if (!_clicking.IsRunning()) _clicking = InvokeRepeating(1, 1, &PrizeHand::ChangePose);
}

void PrizeHand::ChangePose() {
  _handImage->SetSprite(_pressed ? _pressedSprite : _unPressedSprite);
  _pressed = !_pressed;
}

}  // namespace Korvane::Gushmore
