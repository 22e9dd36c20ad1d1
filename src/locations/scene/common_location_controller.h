#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "locations/scene/bonus_simulation.h"
#include "locations/table/location_info_setup.h"
#include "locations/table/location_type.h"

namespace Korvane::Gushmore {

class LocationBase;
class MachineExtractionController;

/// Tells a scene which location it shows, sets the scene up, and keeps bonuses and mini pumps paying while it lasts.
class CommonLocationController final : public Component {
 public:
  void Declare(Fields& fields) override;

  Gushmore::LocationType LocationType() const { return _info.type; }
  const Gushmore::LocationInfoSetup& LocationInfoSetup() const { return _info; }
  /// The location's own script; empty where there is none.
  Ref<Gushmore::LocationBase> LocationBase() const;
  /// The hand extraction of the scene's machine; empty where there is none.
  Ref<MachineExtractionController> ExtractionController() const;

  /// Shows the task badge while a finished task waits for its reward.
  void OnCompleteTasksCheck();

 private:
  void Awake() override;
  void Start() override;
  void Update() override;

  void RemoveDecorationsOutOfSeason();
  Routine PayMiniPumps();

  Gushmore::LocationInfoSetup _info;
  Ref<Object> _taskBadge;
  std::vector<Ref<Object>> _holidayDecorations;
  /// Empty at home, where the bonuses work through the pump itself.
  std::optional<BonusSimulation> _bonuses;
};

/// The location on screen; `NONE` while the game boots.
LocationType CurrentLocation();

}  // namespace Korvane::Gushmore
