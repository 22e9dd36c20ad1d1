/*
 * Registers a first view of each listed place, with the entry name and scene both taken from its
 * table record. LocationsContainer is read during static initialisation, so it must be usable that
 * early.
 */
#include "driver/gallery.h"
#include "engine/base/format.h"
#include "extraction/upgrades/location_upgrade_utils.h"
#include "locations/table/location_utils.h"

namespace Korvane::Gushmore {
namespace {

/// Each place as its buyer first sees it.
bool AddJustBought() {
  using enum LocationType;
  for (const LocationType place : {DESERT, SEA, WAR, MOON, ASTEROID, UNDERWATER, SIBERIA, JUNGLE, CAVE, MARS}) {
    const auto& scene = LocationsContainer::Get(place).sceneName;
    // Captures the place by value because the step runs after the loop has ended.
    Gallery::Add({.name = Concat("just_bought_", scene), .preset = "early", .scene = scene, .prepare = [place] {
                    LocationUtils::SetOpened(place, true);
                    LocationUpgradeUtils::ApplyFirstRequiredLocationUpgrade(place);
                  }});
  }
  return true;
}

const bool kJustBought = AddJustBought();
// The island has its own entry because it taps close instead of preparing a purchase.
const bool kIsland =
    Gallery::Add({.name = "just_bought_island", .preset = "early", .scene = "island", .open = [](Driver& driver) {
                    driver.Tap("close");
                  }});

}  // namespace
}  // namespace Korvane::Gushmore
