#pragma once

#include <memory>

#include "core/boot/boot_component.h"
#include "tutorial/model/tutor.h"

namespace Korvane::Gushmore {

class TutorBranches;

/// Runs the tutorial: chooses the step that is due, has it shown, and moves on when it completes.
class TutorialController final : public BootComponent<TutorialController> {
 public:
  TutorialController();
  ~TutorialController() override;

  /// A location calls this when it wakes, and `UpdateControllerState` when it has started.
  void SetupTutorialServices();
  void UpdateControllerState();
  /// Starts afresh from the saved game.
  void ReCreateInstance();

  /// Does nothing for a finished step. With `reinitialize` the next step begins.
  void CompleteTutor(Ref<Tutor> step, bool reinitialize = true);
  /// Has the character of a step that is in no scenario speak, once per saved game.
  void ShowInfoTutor(const Tutor& step);

  /// Empty when the branch in play has no step to offer.
  Ref<Tutor> CurrentTutor() const { return _currentBoardTutor; }
  /// True while a character is on screen.
  bool TutorialSkinActive() const;
  const TutorBranches& GetTutorBranche() const;
  /// Logs the buttons that a step could name in this scene.
  void ShowTutorialButtonsCount() const;

 private:
  struct Session;

  void OnServicesReady() override;
  void LateUpdate() override;
  void ReinitializeController();
  void CompleteAllTutor();
  void CheckResolveCases();
  void CheckRollbackCases();

  /// All that is built anew when the saved game is replaced.
  std::unique_ptr<Session> _session;
  Ref<Tutor> _currentBoardTutor;
};

}  // namespace Korvane::Gushmore
