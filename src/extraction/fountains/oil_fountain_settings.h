#pragma once

#include <cstdint>
#include <vector>

#include "engine/content/data.h"
#include "engine/content/fields.h"
#include "extraction/fountains/oil_fountain_type.h"
#include "extraction/upgrades/location_upgrade_type.h"

namespace Korvane::Gushmore {

/// One size of fountain, and the mini pump that is put on it.
struct Fountain {
  void Declare(Fields& fields);

  OilFountainType type = OilFountainType::SMALL;
  /// Its weight in the random pick.
  float chance = 0;
  /// The taps that grow the pump before the one that installs it.
  int clickAmount = 0;
  float extractMod = 1;
  std::int64_t minutes = 0;
};

/// The mini pumps' multiplier while this upgrade is the drilling robot's best.
struct Dron {
  void Declare(Fields& fields);

  LocationUpgradeType dronUpgradeType = LocationUpgradeType::NONE;
  double mod = 1;
};

/// The numbers of the oil fountains and of the robot that drills for them.
class OilFountainSettings final : public DataAsset {
 public:
  static const OilFountainSettings& Instance();

  void Declare(Fields& fields) override;

  /// Null for a type without a record.
  const Fountain* GetFountain(OilFountainType type) const;
  const Fountain& GetFountainByWeights() const;
  /// 1 for an upgrade without a record.
  double GetMultiplicator(LocationUpgradeType upgrade) const;
  /// The seconds between the robot's attempts.
  float MinInterval() const { return _minInterval; }
  float MaxInterval() const { return _maxInterval; }

 private:
  std::vector<Fountain> _fountains;
  std::vector<Dron> _dronMultiplicators;
  float _minInterval = 0;
  float _maxInterval = 0;
};

}  // namespace Korvane::Gushmore
