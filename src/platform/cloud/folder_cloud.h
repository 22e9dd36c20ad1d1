#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/cloud/cloud.h"
#include "platform/frame_queue.h"

namespace Korvane::Gushmore {

/// Cloud storage in a folder, one file to a key. The player's own syncing tool carries it to other computers.
class FolderCloud final : public CloudStorage {
 public:
  /// Warns at once when the folder could not be made.
  FolderCloud(std::filesystem::path folder, FrameQueue& queue);

  /// Where the setting `cloud_dir` leads: "~" and a leading "~/" are the home folder named by `home` (the HOME
  /// variable, or null), and a relative path is taken from the data folder. Empty when it starts in a home folder that
  /// there is none.
  static std::filesystem::path FolderOf(std::string_view cloudDir, const std::filesystem::path& dataFolder,
                                        const char* home);

  void SetString(const std::string& key, std::string text) override;
  std::string GetString(const std::string& key) const override;
  void Synchronize(std::function<void(bool)> done) override;

 private:
  /// Why no file can be written in the folder, if it is so: only the folder itself is ever made, never the one it
  /// lies in, which may be a drive that is not mounted.
  std::optional<std::string> WhyUnusable() const;
  bool Upload();

  std::filesystem::path _folder;
  FrameQueue& _queue;
  std::map<std::string, std::string> _unsent;
};

}  // namespace Korvane::Gushmore
