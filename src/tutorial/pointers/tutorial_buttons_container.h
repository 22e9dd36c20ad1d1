#pragma once

#include <map>

#include "tutorial/pointers/tutorial_button.h"

namespace Korvane::Gushmore {

/// The scene's buttons that a step can name.
class TutorialButtonsContainer final {
 public:
  TutorialButtonsContainer() { CatchButtons(); }

  /// Of two active buttons of one type, the first counts.
  void CatchButtons();
  /// Logs an error and returns an empty handle when the scene has no such button.
  Ref<TutorialButton> GetTutorialButton(TutorialButtonType type);
  const std::map<TutorialButtonType, Ref<TutorialButton>>& GetAllTutorialButtons() const { return _container; }

 private:
  std::map<TutorialButtonType, Ref<TutorialButton>> _container;
};

}  // namespace Korvane::Gushmore
