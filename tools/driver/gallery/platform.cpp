/*
 * Registers entries for what the platform layer puts on screen: adverts, the store, and game
 * services. Advert entries go through StartedAdverts, so the network is started before anything is
 * loaded or shown.
 */
#include "platform/platform.h"
#include "driver/gallery.h"
#include "engine/scene/scenes.h"
#include "ui/helpers/safe_area_bottom_resizer.h"

namespace Korvane::Gushmore {
namespace {

// Hands back the same network it started, so later calls in a step can use Platform::Adverts
// directly.
AdvertNetwork& StartedAdverts() {
  Platform::Adverts().Start("");
  return Platform::Adverts();
}

void ShowInterstitial(Driver&) {
  StartedAdverts().LoadInterstitial();
  Platform::Adverts().ShowInterstitial();
}

void ShowBanner(Driver& driver) {
  StartedAdverts().LoadBanner(BannerSize::Smart);
  // Lets the driver run frames between asking for the banner and displaying it.
  driver.Frames();
  Platform::Adverts().DisplayBanner();
  // As the game does when it shows its banner, so that the banner covers no button.
  Scenes::Find<SafeAreaBottomResizer>()->UpBottomPanel();
}

void Purchase(Driver&) {
  // The result is ignored, since only the screen matters. Two entries share this step and differ
  // in their store setting.
  Platform::Store().Purchase({"vip", "VIP", "4.99$"}, [](StoreResult) {});
}

void ShowWhileSignedOut(Driver& driver) {
  Platform::GameServices().SignOut();
  // Frames run after signing out, before achievements are requested in the signed-out state.
  driver.Frames();
  Platform::GameServices().ShowAchievements();
}

const bool kAdded[] = {
    Gallery::Add({.name = "platform_rewarded", .open = [](Driver&) { StartedAdverts().ShowRewarded(); }}),
    Gallery::Add({.name = "platform_interstitial", .open = ShowInterstitial}),
    Gallery::Add({.name = "platform_banner", .scene = "bank", .open = ShowBanner}),
    Gallery::Add({.name = "platform_store_unavailable", .open = Purchase}),
    Gallery::Add({.name = "platform_store_sandbox", .open = Purchase, .settings = R"({"store": "sandbox"})"}),
    Gallery::Add(
        {.name = "platform_achievements", .open = [](Driver&) { Platform::GameServices().ShowAchievements(); }}),
    Gallery::Add(
        {.name = "platform_leaderboards", .open = [](Driver&) { Platform::GameServices().ShowLeaderboards(); }}),
    Gallery::Add({.name = "platform_signed_out", .open = ShowWhileSignedOut}),
};

}  // namespace
}  // namespace Korvane::Gushmore
