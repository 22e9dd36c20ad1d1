#pragma once

#include <filesystem>
#include <string>

namespace Korvane::Gushmore {

/// What the game may know about the machine it runs on and about this launch.
class DeviceInfo {
 public:
  virtual ~DeviceInfo() = default;

  /// The player's folder. It exists, is writable and is held by this game alone.
  virtual const std::filesystem::path& DataFolder() const = 0;
  /// Where the saved game lives in the data folder.
  virtual std::filesystem::path SaveFile() const = 0;
  /// No saved game existed at launch.
  virtual bool IsFirstRun() const = 0;
  virtual bool IsInternetReachable() const = 0;
  /// The two-letter code of the system's language, such as "en" or "zh".
  virtual std::string SystemLanguage() const = 0;
  virtual std::string Model() const = 0;
  /// The height of the strip at the top of the screen that a notch makes unsafe.
  virtual float UnsafeTopPixels() const { return 0; }
  virtual std::string OperatingSystem() const = 0;
  virtual std::string AppVersion() const = 0;
  /// The game was started with --dev.
  virtual bool IsDeveloper() const = 0;
  /// The key of this lower-case letter went down since the last frame. Always false without --dev.
  virtual bool WasKeyPressed(char letter) const = 0;
};

}  // namespace Korvane::Gushmore
