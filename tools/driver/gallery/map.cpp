/*
 * Registers views of the map at both ends of its scroll, dialogs opened from map locations, and
 * the flyer and rent dialog of the home. Map views differ only in preset and scroll position, so
 * AddMapView builds them. The flyer entries share SendFlyer, and the offer is reached by tapping
 * the flyer it made.
 */
#include "driver/gallery.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/scroll_view.h"
#include "locations/home/home_location.h"
#include "locations/home/rent_dialog.h"
#include "progression/equipment/rent_slot.h"
#include "ui/dialogs/oil_dialogs_container.h"

namespace Korvane::Gushmore {
namespace {

bool AddMapView(const std::string& name, const std::string& preset, float scrollPosition) {
  return Gallery::Add({.name = name, .preset = preset, .scene = "map", .open = [scrollPosition](Driver&) {
                         // Position 1 is used for the space views and 0 for the ocean views, the
                         // two ends of the vertical scroll.
                         Scenes::Find<ScrollView>()->SetVerticalPosition(scrollPosition);
                       }});
}

void SendFlyer(Driver& driver) {
  Scenes::Find<HomeLocation>()->CreateFlyFromDebug();
  // Lets the flyer come into view; home_flyer_offer relies on this wait before it taps it.
  driver.Wait(2);
}

const bool kSpaceEarly = AddMapView("map_space_early", "early", 1);
const bool kSpaceLate = AddMapView("map_space_late", "late", 1);
const bool kOceanEarly = AddMapView("map_ocean_early", "early", 0);
const bool kOceanLate = AddMapView("map_ocean_late", "late", 0);

const bool kPurchase =
    Gallery::Add({.name = "map_purchase", .scene = "map", .open = [](Driver& driver) { driver.Tap("location_war"); }});
const bool kSkip =
    Gallery::Add({.name = "map_skip_dialog", .preset = "early", .scene = "map", .open = [](Driver& driver) {
                    driver.Tap("location_big_city");
                  }});

const bool kFlyer = Gallery::Add({.name = "home_flyer", .open = SendFlyer});
const bool kFlyerOffer = Gallery::Add({.name = "home_flyer_offer", .open = [](Driver& driver) {
                                         SendFlyer(driver);
                                         driver.Tap("fly");
                                       }});
const bool kRent =
    Gallery::Add({.name = "home_rent_dialog", .open = [](Driver&) {
                    // The rent is started before the dialog opens, so the dialog has a running
                    // rent to present.
                    RentSlot::Of(MachineType::CACTUS)->StartRent();
                    Dialogs().Open<RentDialog>("dialogs/rent_dialog", [](RentDialog& dialog) { dialog.Setup(false); });
                  }});

}  // namespace
}  // namespace Korvane::Gushmore
