#pragma once

#include "engine/base/ref.h"

namespace Korvane::Gushmore {

class SkinnedTutor;
class TutorialArrow;
class TutorialBlackout;
class TutorialDublicateButton;
class TutorialHand;

/// Makes the tutorial's objects, each on its own layer of the current scene.
class TutorialFactories final {
 public:
  static Ref<SkinnedTutor> CreateSkinnedCharacter();
  static Ref<TutorialArrow> CreateUiArrow();
  static Ref<TutorialBlackout> CreateUiBlackout();
  static Ref<TutorialDublicateButton> CreateDublicate();

  // In the world
  static Ref<TutorialArrow> CreateArrow();
  static Ref<TutorialHand> CreateHandPress();
  static Ref<TutorialHand> CreateHandPressPivot();
};

}  // namespace Korvane::Gushmore
