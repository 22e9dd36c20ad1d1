#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/frame_queue.h"
#include "platform/pictures/pictures.h"

namespace Korvane::Gushmore {

/// Downloaded pictures as PNG files below a folder. A large picture takes a second to decode and encode, so that is
/// done on a background thread, which starts with the first picture.
class FolderPictures final : public PictureStore {
 public:
  FolderPictures(std::filesystem::path folder, FrameQueue& queue) : _folder(std::move(folder)), _queue(queue) {}

  void Save(std::string_view name, std::string encoded, int maxSide, Handler done) override;
  void KeepOnly(std::string_view folder, const std::vector<std::string>& kept) override;
  /// Reads only the file's header: the picture itself is decoded where it is drawn.
  Sprite LoadSprite(std::string_view name) override;

  /// Lets a simulated clock stand still while pictures are stored. Waits, for `patience` at most, only if a picture
  /// was given since the last call.
  void AwaitStored(std::chrono::milliseconds patience);

 private:
  struct Job {
    std::filesystem::path file;
    std::string encoded;
    int maxSide = 0;
    Handler done;
  };

  /// None for a name that could leave the folder.
  std::optional<std::filesystem::path> PathOf(std::string_view name) const;
  std::optional<std::filesystem::path> FileOf(std::string_view name) const;
  void Work(const std::stop_token& stop);
  static bool Store(const Job& job, const std::stop_token& stop);

  std::filesystem::path _folder;
  FrameQueue& _queue;
  bool _hasNewJobs = false;

  std::mutex _mutex;
  std::condition_variable_any _changed;
  std::deque<Job> _jobs;
  bool _isStoring = false;
  /// Last, so that it stops before the rest goes. Pictures still waiting then are abandoned.
  std::jthread _worker;
};

}  // namespace Korvane::Gushmore
