/*
 * Makes a hand without a SpriteGraphic among its children fail as it wakes, with a
 * std::logic_error.
 */
#include "tutorial/pointers/tutorial_hand.h"

#include <stdexcept>

#include "engine/render/sprite_graphic.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(TutorialHand);

void TutorialHand::Awake() {
  if (!Self().GetInChildren<SpriteGraphic>(Search::All)) throw std::logic_error(kNothingToDrawError);
}

}  // namespace Korvane::Gushmore
