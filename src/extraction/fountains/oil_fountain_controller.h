#pragma once

#include "extraction/fountains/oil_fountain_clicker.h"

namespace Korvane::Gushmore {

/// A place where the robot can make a fountain spring up.
class OilFountainController final : public Component {
 public:
  void Declare(Fields& fields) override { fields("clicker", _clicker)("particleOil", _particleOil); }

  /// Shows what is saved for the slot.
  void Init(LocationType location, int index);
  /// Starts a fountain of a random size.
  void ActivateFountain(LocationType location, int index);
  /// True from the start of a drill until the pump has stopped.
  bool Active() const;

 private:
  void ShowFountain(const Fountain& fountain, bool spurting) const;

  Ref<OilFountainClicker> _clicker;
  Ref<Object> _particleOil;

  LocationType _locationType = LocationType::NONE;
  int _pumpFountainIndex = 0;
};

}  // namespace Korvane::Gushmore
