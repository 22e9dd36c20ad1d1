#pragma once

#include <optional>

#include "core/boot/boot_service.h"
#include "core/save/save_data.h"

namespace Korvane::Gushmore {

/// Copies the saved game to the cloud and back, one operation at a time.
class SavingHelper final : public BootService<SavingHelper> {
 public:
  bool InAction() const { return _inAction; }

  /// Reports failure at once while another operation runs.
  void SaveGame(Callback<bool> completedHandler);
  /// Hands over the cloud's rows, or none when there is nothing readable. Ignored while another operation runs.
  void LoadCloudData(Callback<const SaveData&> completedHandler);
  /// Loads the boot scene and, once the old scene has gone, puts these rows in place of the saved game.
  void RestartWith(SaveData data);

 private:
  void Setup() override;
  void Synchronize(Callback<bool> completed);
  void ApplyWaitingData();

  bool _inAction = false;
  std::optional<SaveData> _waitingData;
};

}  // namespace Korvane::Gushmore
