#pragma once

#include <filesystem>

#include "platform/files/file_descriptor.h"

namespace Korvane::Gushmore {

/// The player's folder, held against any other game for as long as this object lives.
class LockedDataFolder final {
 public:
  /// Creates the folder if need be. Throws `StartupError` when it is unwritable or in use.
  explicit LockedDataFolder(const std::filesystem::path& path);

  /// $XDG_DATA_HOME/gushmore, or its usual place in the home folder.
  static std::filesystem::path DefaultPath();

  const std::filesystem::path& Path() const { return _path; }

 private:
  std::filesystem::path _path;
  FileDescriptor _lock;
};

}  // namespace Korvane::Gushmore
