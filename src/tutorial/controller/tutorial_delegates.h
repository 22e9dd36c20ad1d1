#pragma once

#include "engine/base/ref.h"
#include "tutorial/model/tutorial_button_type.h"

namespace Korvane::Gushmore {

class TutorialController;

/// Completes the current step when the game event that it waits for happens.
class TutorialDelegates final : public Tracked {
 public:
  explicit TutorialDelegates(TutorialController& controller) : _tutorialController(controller) {}

  /// Subscribes to the game's messages, once, or leaves them.
  void SetListening(bool listening);
  void OnTutorialButtonPressed(TutorialButtonType button);

 private:
  TutorialController& _tutorialController;
  bool _listening = false;
};

}  // namespace Korvane::Gushmore
