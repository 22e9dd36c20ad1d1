#pragma once

#include <filesystem>
#include <map>
#include <utility>

#include "platform/cloud/cloud.h"
#include "platform/frame_queue.h"

namespace Korvane::Gushmore {

/// Cloud storage in a folder, one file to a key. The player's own syncing tool carries it to other computers.
class FolderCloud final : public CloudStorage {
 public:
  FolderCloud(std::filesystem::path folder, FrameQueue& queue) : _folder(std::move(folder)), _queue(queue) {}

  void SetString(const std::string& key, std::string text) override;
  std::string GetString(const std::string& key) const override;
  void Synchronize(std::function<void(bool)> done) override;

 private:
  bool Upload();

  std::filesystem::path _folder;
  FrameQueue& _queue;
  std::map<std::string, std::string> _unsent;
};

}  // namespace Korvane::Gushmore
