#pragma once

#include "core/boot/boot_service.h"

namespace Korvane::Gushmore {

/// Turns the game's messages into task progress, once the task list has been opened to the player.
class TaskProgressUpdater final : public BootService<TaskProgressUpdater> {
 private:
  void Setup() override;
  void OnDisable() override;

  /// Begins recording, or waits for the task list to open, as the present save calls for.
  void FollowSave();
  void StartRecording();
};

}  // namespace Korvane::Gushmore
