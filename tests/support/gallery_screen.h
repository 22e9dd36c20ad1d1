#pragma once

#include <algorithm>
#include <string>

#include "driver/gallery.h"
#include "support/game_test.h"

namespace Korvane::Gushmore {

/// Opens a screen of the gallery as it is photographed, with the size and language of `options`.
inline void OpenGalleryScreen(Driver& driver, const std::string& name, const DriverOptions& options) {
  const std::vector<GalleryEntry> entries = Gallery::Entries();
  const auto entry = std::ranges::find(entries, name, &GalleryEntry::name);
  ASSERT_NE(entry, entries.end()) << name;
  Gallery::Enter(driver, *entry, options);
  if (entry->open) {
    driver.Wait(Gallery::kSettlingSeconds);
    entry->open(driver);
  }
  driver.Wait(Gallery::kSettlingSeconds);
}

}  // namespace Korvane::Gushmore
