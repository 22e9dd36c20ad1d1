/*
 * Registers the settings dialog, with and without links, and the notification, rating and
 * developer dialogs. Most open directly through Dialogs; SaveToCloud and PickStars tap their way
 * further in.
 */
#include "driver/gallery.h"
#include "shop/developer/debug_dialog.h"
#include "ui/dialogs/oil_dialogs_container.h"

namespace Korvane::Gushmore {
namespace {

// Passed as the settings of settings_with_links alone, so that the dialog there has links to
// offer.
constexpr const char* kLinks = R"({"contact_mail": "help@example.org", "vk_url": "https://example.org/1",
    "instagram_url": "https://example.org/2", "youtube_url": "https://example.org/3",
    "facebook_url": "https://example.org/4"})";

void SaveToCloud(Driver& driver) {
  driver.Tap("settingsButton");
  driver.Wait(0.3);
  driver.Tap("saveButton");
  driver.Wait(3);
}

void PickStars(Driver& driver) {
  Dialogs().ShowRateDialog();
  // The dialog needs a moment to appear before okButton is tapped, and the star slider is only
  // tapped after that answer.
  driver.Wait(0.3);
  driver.Tap("okButton");
  driver.Tap("starSlider");
}

const bool kAdded[] = {
    Gallery::Add({.name = "settings_dialog", .open = [](Driver& driver) { driver.Tap("settingsButton"); }}),
    Gallery::Add({.name = "settings_with_links", .open = SaveToCloud, .settings = kLinks}),
    Gallery::Add({.name = "settings_notification_dialog", .open = [](Driver&) { Dialogs().ShowNotificationDialog(); }}),
    Gallery::Add({.name = "settings_rate_question", .open = [](Driver&) { Dialogs().ShowRateDialog(); }}),
    Gallery::Add({.name = "settings_rate_stars", .open = PickStars}),
    Gallery::Add({.name = "settings_developer_panel",
                  .open = [](Driver&) { Dialogs().Open<DebugDialog>("dialogs/debug/debug_panel"); }}),
};

}  // namespace

}  // namespace Korvane::Gushmore
