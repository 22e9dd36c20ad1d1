/*
 * Registers the pictures of the upgrade dialogs, of collecting oil and of the ruby places. Tapping
 * builds the open step from the name of a control, and the two prepare functions change the saved
 * game before launch. An entry that names no preset or scene gets the defaults of GalleryEntry,
 * "mid" and "home".
 */
#include <string>

#include "core/sessions/session_utils.h"
#include "driver/gallery.h"
#include "extraction/containers/container_utils.h"
#include "extraction/ruby_places/diamond_extraction_utils.h"

namespace Korvane::Gushmore {
namespace {

using enum DiamondExtractionPlace;

// The returned step keeps its own copy of the name, because it runs long after the argument given
// at registration is gone. With the gallery's wait of 1.5 seconds, the tap comes 2.6 seconds after
// the scene was entered.
auto Tapping(const std::string& control) {
  return [control](Driver& driver) {
    driver.Wait(1.1);
    driver.Tap(control);
  };
}

// Takes the volume from the container itself, so the entry still fills it when the balance of the
// game changes. The watched video is set here too, before launch, so it is in place when the tap
// opens the dialog.
void FillWithVideoWatched() {
  const std::int64_t volume = ContainerUtils::GetContainerVolume(ContainerType::SEA);
  ContainerUtils::ChangeContainerProductsCount(ContainerType::SEA, volume, volume);
  SessionUtils::SetSellOilActiveAds(1);
}

// The starts are counted back from the game's clock, 4 hours for WELL and 1 hour for TRAILER.
// Fixed dates would show another progress whenever the clock at launch changed.
void RunRubyPlaces() {
  DiamondExtractionUtils::SetStartDiamondExtractionTime(WELL, Clock::UtcTicks() - 4 * kTicksPerHour);
  DiamondExtractionUtils::SetStartDiamondExtractionTime(TRAILER, Clock::UtcTicks() - kTicksPerHour);
}

const bool kPump = Gallery::Add({.name = "upgrades_pump", .open = Tapping("pumpButton")});
const bool kBarrel = Gallery::Add({.name = "upgrades_barrel", .open = Tapping("upgradesButton")});
const bool kSea = Gallery::Add({.name = "upgrades_sea", .scene = "sea", .open = Tapping("upgradesButton")});
// Taps the same control as the entries around it. What differs is the scene and the saved game, so
// a change to the "mid" or "late" preset can change what these pictures show.
const bool kLocked = Gallery::Add({.name = "upgrades_locked", .scene = "moon", .open = Tapping("upgradesButton")});
const bool kBought =
    Gallery::Add({.name = "upgrades_bought", .preset = "late", .scene = "mars", .open = Tapping("upgradesButton")});

const bool kCollect = Gallery::Add({.name = "collect_oil_dialog", .open = Tapping("home_barrel")});
const bool kTripled = Gallery::Add(
    {.name = "collect_oil_tripled", .scene = "sea", .open = Tapping("container"), .prepare = FillWithVideoWatched});

const bool kPlaces =
    Gallery::Add({.name = "ruby_places", .preset = "late", .scene = "jungle", .prepare = RunRubyPlaces});
// Has no prepare step, unlike its neighbours, so the place is shown as the "late" preset leaves
// it.
const bool kStart =
    Gallery::Add({.name = "ruby_place_start", .preset = "late", .scene = "jungle", .open = Tapping("pump_place")});
const bool kYield = Gallery::Add({.name = "ruby_place_yield",
                                  .preset = "late",
                                  .scene = "jungle",
                                  .open = Tapping("well_place"),
                                  .prepare = RunRubyPlaces});

}  // namespace
}  // namespace Korvane::Gushmore
