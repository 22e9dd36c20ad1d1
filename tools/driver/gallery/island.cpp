/*
 * Registers two views of the island scene from the late preset, one left as loaded and one after
 * accept_rent is tapped.
 */
#include "driver/gallery.h"

namespace Korvane::Gushmore {
namespace {

const bool kRent = Gallery::Add({.name = "island_rent_dialog", .preset = "late", .scene = "island"});
const bool kCollected =
    Gallery::Add({.name = "island_rent_collected", .preset = "late", .scene = "island", .open = [](Driver& driver) {
                    driver.Tap("accept_rent");
                  }});

}  // namespace
}  // namespace Korvane::Gushmore
