#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "extraction/upgrades/upgrade_type.h"
#include "locations/table/location_type.h"

namespace Korvane::Gushmore {

/// The emblem of a list of upgrades, shown by its object's image.
class LocationPompIcon final : public Component {
 public:
  void Declare(Fields& fields) override;

  /// A location without an emblem gets that of home.
  void Setup(LocationType locationType, UpgradeType upgradeType);

 private:
  struct Emblem {
    void Declare(Fields& fields) { fields("location", location)("sprite", sprite); }

    LocationType location = LocationType::NONE;
    Sprite sprite;
  };

  Sprite _machine;
  Sprite _home;
  std::vector<Emblem> _emblems;
};

}  // namespace Korvane::Gushmore
