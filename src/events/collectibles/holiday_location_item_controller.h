#pragma once

#include <vector>

#include "engine/input/pointer_handlers.h"
#include "events/collectibles/holiday_location_item_visual_stuff.h"
#include "events/holidays/holiday_utils.h"

namespace Korvane::Gushmore {

/// A thing to tap for holiday currency. Out of season it hides its parent, with whatever else that holds.
class HolidayLocationItemController final : public HolidayLocationItemVisualStuff, public IPointerClickHandler {
 public:
  void Declare(Fields& fields) override;

  void UpdateView();
  void OnPointerClick(const PointerEvent& event) override;

 private:
  void Awake() override;
  void Start() override;

  Routine Refresh();
  void EnableReadyState();
  void EnableWaitingState();
  void EnableApplyAnimation();
  Routine PlayCollectSound();
  void ApplyPrize();

  HolidayType _holidayType = HolidayType::NONE;
  Ref<Object> _spawningAnimationPoint;
  /// The item goes once these have faded.
  std::vector<Ref<SpriteRenderer>> _collectedSprites;

  LocationType _locationType = LocationType::NONE;
  bool _canApply = false;
  bool _waitProduction = false;
};

}  // namespace Korvane::Gushmore
