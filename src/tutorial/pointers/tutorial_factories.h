#pragma once

#include "engine/base/ref.h"

namespace Korvane::Gushmore {

class SkinnedTutor;
class TutorialArrow;
class TutorialBlackout;
class TutorialHand;

/// Makes the overlay of a speaking character, on the scene's tutorial layer.
class SkinnedFactory final {
 public:
  static Ref<SkinnedTutor> CreateSkinnedCharacter();
};

/// Makes arrows, on the scene's pointer layer or in the world.
class TutorialArrowFactory final {
 public:
  static Ref<TutorialArrow> CreateUiArrow();
  static Ref<TutorialArrow> CreateArrow();
};

/// Makes the blackout beneath a copied control.
class TutorialBlackoutFactory final {
 public:
  static Ref<TutorialBlackout> CreateUiBlackout();
};

/// Makes the fingers of a hint, in the world.
class TutorialHandFactory final {
 public:
  static Ref<TutorialHand> CreateHandPress();
  static Ref<TutorialHand> CreateHandPressPivot();
};

}  // namespace Korvane::Gushmore
