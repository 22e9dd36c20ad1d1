#pragma once

#include "engine/content/template.h"
#include "events/collectibles/holiday_prize.h"
#include "locations/table/location_type.h"

namespace Korvane::Gushmore {

class CommonLocationController;

/// Holds a location's holiday prize, which goes with the scene's other holiday objects out of season.
class HolidayController final : public Component {
 public:
  void Declare(Fields& fields) override { fields("prizeTemplate", _prizeTemplate); }

  Gushmore::LocationType LocationType() const { return locType; }
  /// Waits hidden until it is set up.
  const Ref<HolidayPrize>& GetPrize() const { return prize; }

 private:
  void Awake() override;

  Template _prizeTemplate;
  Ref<HolidayPrize> prize;
  Ref<CommonLocationController> _controller;
  Gushmore::LocationType locType = Gushmore::LocationType::NONE;
};

}  // namespace Korvane::Gushmore
