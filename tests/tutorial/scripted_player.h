#pragma once

#include <functional>
#include <set>

#include "support/game_test.h"
#include "tutorial/model/tutor.h"

namespace Korvane::Gushmore {

/// A new player who does what the tutorial asks, with nothing but taps, drags, the back key and patience.
class ScriptedPlayer : public GameTest {
 protected:
  using Step = TUTOR_NAME_ID;

  /// From an empty folder to the greeting.
  void StartNewGame();
  /// Plays until this step is on screen; by default until no scenario has a step left.
  void PlayUntil(Step goal = Step::ALL_COMPLETE);

  /// `NULL_STEP` where the tutorial has nothing to ask.
  static Step CurrentStep();
  /// Whether a copied control can be tapped.
  bool CanTapCopy() const;
  void TapCopy();
  void Stroke();

  /// Runs the first time that each step is on screen.
  std::function<void(Step)> onNewStep;
  std::set<Step> seen;

 private:
  void Act(const Tutor& step);
  void Answer(const Tutor& step, const std::string& dialog);
  void HeadFor(LocationType place);
  void Work(const Tutor& step);
  void EarnByContract();
  bool TryTap(const std::string& name);
};

}  // namespace Korvane::Gushmore
