/*
 * Takes the gallery's pictures, each in a game of its own. Other files register entries through
 * Add while the program's static objects are initialised, and Entries puts the pictures of the
 * plain scenes before them. Write filters the list by name and passes one driver from entry to
 * entry. For each, Photograph enters the game, opens what is to be seen, shoots and quits.
 * Failures become lines of text, so one bad picture does not stop the rest.
 */
#include "driver/gallery.h"

#include <utility>

#include "engine/base/log.h"
#include "engine/content/content.h"
#include "platform/files/files.h"
#include "support/temp_folder.h"

namespace Korvane::Gushmore {
namespace {

// A static inside a function is made on its first use. Add is called from initialisers in other
// files, whose order is not fixed, so a plain global might not exist yet.
std::vector<GalleryEntry>& Registered() {
  static std::vector<GalleryEntry> entries;
  return entries;
}

std::vector<std::string> Photograph(Driver& driver, const GalleryEntry& entry, DriverOptions options,
                                    const std::filesystem::path& png) {
  // Declared before the game starts and destroyed after Quit, so the folder outlasts the game that
  // plays in it.
  const TempFolder dataFolder;
  options.launch.dataFolder = dataFolder.Path();
  std::vector<std::string> faults;
  try {
    Gallery::Enter(driver, entry, options);
    if (entry.open) {
      // An entry with an open step is shot at least 3 seconds after it was entered, 1.5 before the
      // step and 1.5 after it. One without waits 1.5 in all.
      driver.Wait(Gallery::kSettlingSeconds);
      entry.open(driver);
    }
    driver.Wait(Gallery::kSettlingSeconds);
    driver.Shot(png);
    for (const std::string& text : driver.OverflowingTexts()) faults.push_back("overflows: " + text);
  } catch (const std::exception& failure) {
    faults.emplace_back(failure.what());
  }
  // Outside the try, so the game is closed after a failure too. The errors are collected
  // afterwards, so those logged while quitting still count for this picture.
  driver.Quit();
  std::ranges::move(Log::TakeErrors(), std::back_inserter(faults));
  return faults;
}

}  // namespace

// The result lets a constant at namespace scope call this as its initialiser, which is how entries
// are registered without a central list.
bool Gallery::Add(GalleryEntry entry) {
  Registered().push_back(std::move(entry));
  return true;
}

std::vector<GalleryEntry> Gallery::Entries() {
  std::vector<GalleryEntry> entries{
      {.name = Concat("scene_", Game::kFirstScene), .preset = "early", .scene = Game::kFirstScene}};
  for (const std::string& scene : Content::List("scenes")) {
    // The first scene has its single entry above. Another scene gets two, such as
    // "scene_sea_early" and "scene_sea_late".
    if (scene == Game::kFirstScene) continue;
    for (const char* preset : {"early", "late"})
      entries.push_back({Concat("scene_", scene, "_", preset), preset, scene});
  }
  entries.insert(entries.end(), Registered().begin(), Registered().end());
  return entries;
}

// The options are a copy, so what one entry sets does not reach the next. The settings must be on
// disk before Launch starts the game on that folder.
void Gallery::Enter(Driver& driver, const GalleryEntry& entry, DriverOptions options) {
  options.preset = entry.preset;
  options.prepare = entry.prepare;
  options.now = entry.now.value_or(options.now);
  if (!WriteFileAtomically(options.launch.dataFolder / "settings.json", entry.settings))
    throw DriverError("cannot write settings");
  driver.Launch(options);
  if (!entry.preset.empty() && entry.scene != Game::kFirstScene) driver.BootInto(entry.scene);
}

std::vector<std::string> Gallery::Write(const std::filesystem::path& folder, const DriverOptions& options,
                                        const std::string& filter) {
  Driver driver;
  std::vector<std::string> faults;
  auto entries = Entries();
  std::erase_if(entries, [&](const GalleryEntry& entry) { return entry.name.find(filter) == std::string::npos; });
  // A filter that matches nothing is reported as a fault, or a mistyped name would look like a
  // gallery without errors.
  if (entries.empty()) faults.push_back(Format("no picture's name contains '{}'", filter));
  for (const GalleryEntry& entry : entries) {
    for (const std::string& fault : Photograph(driver, entry, options, folder / (entry.name + ".png"))) {
      faults.push_back(entry.name + ": " + fault);
    }
  }
  return faults;
}

}  // namespace Korvane::Gushmore
