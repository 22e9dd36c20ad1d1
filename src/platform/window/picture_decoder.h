#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/pictures/bitmap.h"

namespace Korvane::Gushmore {

/// A few threads that decode pictures, so that the main thread never does.
class PictureDecoder final {
 public:
  using Task = std::packaged_task<std::optional<Bitmap>()>;

  PictureDecoder();

  std::future<std::optional<Bitmap>> Run(Task task);

 private:
  void Work(const std::stop_token& stop);

  std::mutex _mutex;
  std::condition_variable_any _hasTasks;
  std::deque<Task> _tasks;
  std::vector<std::jthread> _workers;
};

}  // namespace Korvane::Gushmore
