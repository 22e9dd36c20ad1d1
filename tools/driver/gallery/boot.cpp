/*
 * Registers the pictures of the start of the game. Two use an empty preset, a first run that stays
 * in the first scene, and the two dialogs open over the default scene.
 */
#include "driver/gallery.h"
#include "ui/dialogs/oil_dialogs_container.h"

namespace Korvane::Gushmore {

namespace {

void Accept(Driver& driver) {
  driver.Wait(0.3);
  driver.Tap("accept");
}

const bool kAdded[] = {
    Gallery::Add({.name = "boot_consent", .preset = ""}),
    Gallery::Add({.name = "boot_loading", .preset = "", .open = Accept}),
    Gallery::Add({.name = "boot_reset_dialog", .open = [](Driver&) { Dialogs().ShowProgressResetDialog(); }}),
    Gallery::Add({.name = "boot_old_player_offer", .open = [](Driver&) { Dialogs().ShowProPassOldUsers(); }}),
};

}  // namespace

}  // namespace Korvane::Gushmore
