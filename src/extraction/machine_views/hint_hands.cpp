/*
 * Places hands on markers, swings them, and remembers each placed one so that Clear can destroy
 * them together.
 */
#include "extraction/machine_views/hint_hands.h"

#include <utility>

#include "engine/scene/clone.h"

namespace Korvane::Gushmore {

Ref<Object> HintHands::Place(const Ref<Object>& hand, const Ref<Object>& marker) {
  hand->SetParent(marker);
  hand->SetLocalPosition({});
  hand->SetRotation(0);
  hand->SetActive(true);
  Keep(hand);
  return hand;
}

Ref<Object> HintHands::PlaceCopy(const Ref<Object>& hand, const Ref<Object>& marker) {
  return Place(Clone(hand, marker).Root(), marker);
}

void HintHands::Clear() {
  // Empties the list before destroying anything, so a hand added meanwhile is not lost and a
  // second Clear finds nothing.
  for (const Ref<Object>& hand : std::exchange(_hands, {})) {
    if (hand) hand->Destroy();
  }
}

void HintHands::Swing(const Ref<Object>& hand, float fromDegrees, float toDegrees, float secondsEachWay) {
  // The yoyo runs between the angle set here and toDegrees, so this must come first.
  hand->SetRotation(fromDegrees);
  Tween::Rotate(hand, toDegrees, secondsEachWay).Loops(Tween::kForever, LoopType::Yoyo);
}

}  // namespace Korvane::Gushmore
