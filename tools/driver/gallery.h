#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "driver/driver.h"

namespace Korvane::Gushmore {

/// One picture of the gallery.
struct GalleryEntry {
  /// The file's name without its ending.
  std::string name;
  /// Empty is a first run, which stays in the first scene.
  std::string preset = "mid";
  std::string scene = "home";
  /// Opens what is to be seen, by the game's own calls or through the driver. The picture is taken a moment later.
  std::function<void(Driver&)> open;
  /// See `DriverOptions`.
  std::function<void()> prepare;
  std::optional<Ticks> now;
  /// The player's settings, as JSON.
  std::string settings = "{}";
};

/// Pictures of every scene and dialog. Scenes are found by themselves; a feature adds its dialogs in a file under
/// `tools/driver/gallery/`:
///
///     const bool kLamp = Gallery::Add({.name = "lamp_dialog", .open = [](Driver& driver) { driver.Tap("lamp"); }});
class Gallery {
 public:
  /// The wait before an entry is opened, and again before it is photographed.
  static constexpr double kSettlingSeconds = 1.5;

  static bool Add(GalleryEntry entry);
  static std::vector<GalleryEntry> Entries();
  /// Starts the entry's game in the empty data folder of `options` and goes to its scene.
  static void Enter(Driver& driver, const GalleryEntry& entry, DriverOptions options);

  /// Photographs the entries whose names contain `filter`, each in a new game with the size and language of `options`.
  /// Returns what was wrong: errors, missing terms and texts that overflow.
  static std::vector<std::string> Write(const std::filesystem::path& folder, const DriverOptions& options,
                                        const std::string& filter);
};

}  // namespace Korvane::Gushmore
