/*
 * Keeps cloud texts as files in one folder. SetString only collects texts in memory, and GetString
 * looks there before it reads a file, so a text can be read back before it is uploaded.
 * Synchronize writes the collected texts during the call and posts just the outcome to the frame
 * queue. The folder is checked on construction for the sake of the warning, and again at each
 * upload that has texts, because it may appear or vanish in between.
 */
#include "platform/cloud/folder_cloud.h"

#include <system_error>

#include "engine/base/log.h"
#include "platform/files/files.h"

namespace Korvane::Gushmore {
namespace {

constexpr std::string_view kHome = "~";
constexpr std::string_view kHomePrefix = "~/";

bool IsSpacesAlone(const std::string& name) {
  return !name.empty() && name.find_first_not_of(' ') == std::string::npos;
}

}  // namespace

FolderCloud::FolderCloud(std::filesystem::path folder, FrameQueue& queue)
    : _folder(std::move(folder).lexically_normal()), _queue(queue) {
  // "cloud/" would otherwise have the folder itself for its parent.
  if (!_folder.empty() && !_folder.has_filename()) _folder = _folder.parent_path();
  if (const auto why = WhyUnusable()) Log::Warning("Cloud saves will fail: {}", *why);
}

std::filesystem::path FolderCloud::FolderOf(std::string_view cloudDir, const std::filesystem::path& dataFolder,
                                            const char* home) {
  // Only these two forms mean the home folder: "~/saves" leads there, while "~other" is a plain
  // name under the data folder. An absolute path replaces the data folder, as operator/ does.
  if (cloudDir != kHome && !cloudDir.starts_with(kHomePrefix)) return dataFolder / cloudDir;
  if (home == nullptr || home[0] != '/') return {};
  const std::filesystem::path homeFolder(home);
  return cloudDir == kHome ? homeFolder : homeFolder / cloudDir.substr(kHomePrefix.size());
}

void FolderCloud::SetString(const std::string& key, std::string text) { _unsent[key] = std::move(text); }

std::string FolderCloud::GetString(const std::string& key) const {
  if (const auto found = _unsent.find(key); found != _unsent.end()) return found->second;
  return IsPlainFileName(key) && !_folder.empty() ? ReadFile(_folder / key).value_or("") : "";
}

void FolderCloud::Synchronize(std::function<void(bool)> done) {
  // Upload runs here, while the closure is being built, so texts set after this call wait for the
  // next one.
  _queue.Post([done = std::move(done), success = Upload()] { done(success); });
}

std::optional<std::string> FolderCloud::WhyUnusable() const {
  if (_folder.empty()) return "cloud_dir starts with ~, and HOME names no home folder";
  // Most likely a slip of the keyboard, and a folder that nobody would find.
  if (IsSpacesAlone(_folder.filename())) {
    return Format("cloud_dir is \"{}\", and spaces alone name no folder", _folder.string());
  }
  std::error_code error;
  if (!std::filesystem::is_directory(_folder.parent_path(), error)) {
    return Format("cloud_dir is {}, and there is no folder {}", _folder.string(), _folder.parent_path().string());
  }
  // A folder that does not exist yet is no obstacle.
  if (std::filesystem::exists(_folder, error) && !std::filesystem::is_directory(_folder, error)) {
    return Format("cloud_dir is {}, which is no folder", _folder.string());
  }
  return std::nullopt;
}

// What failed is forgotten: sent with a later load, it would overwrite the very copy that the player asks for.
bool FolderCloud::Upload() {
  const auto unsent = std::exchange(_unsent, {});
  // Nothing to send counts as success, even if the folder is unusable.
  if (unsent.empty()) return true;
  if (const auto why = WhyUnusable()) {
    Log::Warning("The cloud save failed: {}", *why);
    return false;
  }
  bool success = true;
  for (const auto& [key, text] : unsent) {
    // Whatever could not be read back would only replace a good copy.
    if (text.size() > kMaxDocumentBytes) {
      Log::Warning("The cloud copy {} is not written: it would hold {} bytes, and more than {} are never read", key,
                   text.size(), kMaxDocumentBytes);
      success = false;
      continue;
    }
    // The &= keeps an earlier failure and still lets the remaining keys be tried.
    success &= IsPlainFileName(key) && WriteFileAtomically(_folder / key, text);
  }
  return success;
}

}  // namespace Korvane::Gushmore
