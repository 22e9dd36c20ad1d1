/*
 * Answers questions about fountains and the robot from the data asset `extraction/fountains`.
 * Lookups go through the lists in order, so the first of two records with the same key wins.
 */
#include "extraction/fountains/oil_fountain_settings.h"

#include <algorithm>

#include "engine/base/random.h"
#include "engine/content/registry.h"

namespace Korvane::Gushmore {

GUSHMORE_DATA(OilFountainSettings);

void Fountain::Declare(Fields& fields) {
  fields("type", type)("chance", chance)("clickAmount", clickAmount)("extractMod", extractMod)("minutes", minutes);
}

void Dron::Declare(Fields& fields) { fields("upgrade", dronUpgradeType)("mod", mod); }

const OilFountainSettings& OilFountainSettings::Instance() {
  return Data::Get<OilFountainSettings>("extraction/fountains");
}

void OilFountainSettings::Declare(Fields& fields) {
  fields("fountain", _fountains)("dron", _dronMultiplicators)("minInterval", _minInterval)("maxInterval", _maxInterval);
}

const Fountain* OilFountainSettings::GetFountain(OilFountainType type) const {
  const auto found = std::ranges::find(_fountains, type, &Fountain::type);
  return found == _fountains.end() ? nullptr : &*found;
}

// The weights need not add up to 1. With 6, 3 and 1 the total is 10, and a roll of 7 passes the
// first record, becomes 1 and falls within the second.
const Fountain& OilFountainSettings::GetFountainByWeights() const {
  float total = 0;
  for (const Fountain& fountain : _fountains) total += fountain.chance;
  float roll = Random::Range(0.0F, total);
  for (const Fountain& fountain : _fountains) {
    if (roll < fountain.chance) return fountain;
    roll -= fountain.chance;
  }
  // Reached when rounding, or a roll equal to the total, leaves the loop without a pick. An empty
  // list throws `std::out_of_range` here.
  return _fountains.at(0);
}

double OilFountainSettings::GetMultiplicator(LocationUpgradeType upgrade) const {
  const auto found = std::ranges::find(_dronMultiplicators, upgrade, &Dron::dronUpgradeType);
  return found == _dronMultiplicators.end() ? 1 : found->mod;
}

}  // namespace Korvane::Gushmore
