#include "platform/cloud/folder_cloud.h"

#include "platform/files/files.h"

namespace Korvane::Gushmore {

void FolderCloud::SetString(const std::string& key, std::string text) { _unsent[key] = std::move(text); }

std::string FolderCloud::GetString(const std::string& key) const {
  if (const auto found = _unsent.find(key); found != _unsent.end()) return found->second;
  return IsPlainFileName(key) ? ReadFile(_folder / key).value_or("") : "";
}

void FolderCloud::Synchronize(std::function<void(bool)> done) {
  _queue.Post([done = std::move(done), success = Upload()] { done(success); });
}

// What failed is forgotten: sent with a later load, it would overwrite the very copy that the player asks for.
bool FolderCloud::Upload() {
  bool success = true;
  for (const auto& [key, text] : std::exchange(_unsent, {})) {
    success &= IsPlainFileName(key) && WriteFileAtomically(_folder / key, text);
  }
  return success;
}

}  // namespace Korvane::Gushmore
