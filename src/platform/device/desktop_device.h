/*
 * Holds the launch's facts and the keys pressed during the current frame, and answers from them or
 * from the system. PressKey gathers letters, WasKeyPressed looks among them, and EndFrame forgets
 * them all. SetReachable fixes the network answer from then on, and the system is no longer asked.
 */
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "platform/device/device.h"

namespace Korvane::Gushmore {

/// Facts about a launch that whoever starts the game decides.
struct DeviceFacts {
  std::filesystem::path dataFolder;
  std::string appVersion;
  bool developer = false;
  /// Each is asked of the system when it is not given.
  std::optional<std::string> language;
  std::optional<bool> reachable;
};

/// A Linux computer.
class DesktopDevice final : public DeviceInfo {
 public:
  explicit DesktopDevice(DeviceFacts facts);

  const std::filesystem::path& DataFolder() const override { return _facts.dataFolder; }
  std::filesystem::path SaveFile() const override { return _facts.dataFolder / "save.db"; }
  bool IsFirstRun() const override { return _firstRun; }
  bool IsInternetReachable() const override;
  std::string SystemLanguage() const override;
  std::string Model() const override;
  std::string OperatingSystem() const override;
  std::string AppVersion() const override { return _facts.appVersion; }
  bool IsDeveloper() const override { return _facts.developer; }
  bool WasKeyPressed(char letter) const override;

  void SetReachable(bool reachable) { _facts.reachable = reachable; }
  void PressKey(char letter) { _pressedKeys += letter; }
  void EndFrame() { _pressedKeys.clear(); }

 private:
  DeviceFacts _facts;
  // Must follow _facts, from which its initialiser takes the save file's path.
  bool _firstRun;
  std::string _pressedKeys;
  mutable bool _hasNetwork = false;
  // It starts at the clock's epoch, so the first question makes a check.
  mutable std::chrono::steady_clock::time_point _nextNetworkCheck;
};

}  // namespace Korvane::Gushmore
