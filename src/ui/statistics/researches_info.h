#pragma once

#include "engine/scene/component.h"
#include "locations/table/location_type.h"

namespace Korvane::Gushmore {

class CountdownTimer;
class Image;
struct StatisticsColors;

/// A clock of the statistics: the time until a location's next piece of work is done.
class ResearchesInfo final : public Component {
 public:
  void Declare(Fields& fields) override;

  /// The first call starts the countdown; later ones only recolour it.
  void Refresh(const StatisticsColors& colors);

 private:
  LocationType _type = LocationType::NONE;
  Ref<Image> _icon;
  Ref<CountdownTimer> _timer;
  bool _started = false;
};

}  // namespace Korvane::Gushmore
