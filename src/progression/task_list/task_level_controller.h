#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/widgets/image.h"

namespace Korvane::Gushmore {

/// The pips of a task's row, lit up to the level that the player works on.
class TaskLevelController final : public Component {
 public:
  void Declare(Fields& fields) override;

  int CurrentLevel() const { return _currentLevel; }
  /// Ignores a level that has no pip.
  void SetLevel(int level);
  /// Lights one more pip with a pop.
  void NextLevel();

 private:
  std::vector<Ref<Image>> _levelImages;
  Sprite _completeSprite;
  Sprite _notCompleteSprite;
  int _currentLevel = 0;
};

}  // namespace Korvane::Gushmore
