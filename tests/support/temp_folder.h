#pragma once

#include <filesystem>

namespace Korvane::Gushmore {

/// An empty folder that is removed with everything in it.
class TempFolder final {
 public:
  TempFolder();
  /// Under `parent`, for what must reach a real disk.
  explicit TempFolder(const std::filesystem::path& parent);
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  const std::filesystem::path& Path() const { return _path; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return _path / name; }

 private:
  std::filesystem::path _path;
};

}  // namespace Korvane::Gushmore
