#pragma once

#include "engine/scene/component.h"

namespace Korvane::Gushmore {

/// The boot object's first component: opens the saved game, starts the services and sees the save to the disk.
///
/// The object outlives every scene. When the boot scene is loaded again, its second copy removes itself.
class GushmoreContext final : public Component {
 public:
  static constexpr int kBootScene = 0;

  /// Deletes the saved game and the preferences, and starts over from the boot scene.
  static void AllClear();

 private:
  void Awake() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

  void StartServices();
  void EndSavedFrame();

  bool _redundant = false;
  bool _savingHeldBack = false;
};

}  // namespace Korvane::Gushmore
