#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "platform/pictures/bitmap.h"

namespace Korvane::Gushmore {

/// A picture ready for the graphics card.
struct DecodedPicture {
  Bitmap bitmap;
  /// Each half the size of the one before, down to a pixel; only for a picture that is first shown shrunk.
  std::vector<Bitmap> smaller;
  bool opaque = false;
  /// How often the file's picture was halved for the screen.
  int halvings = 0;
};

/// A few threads that decode pictures, so that the main thread never does.
class PictureDecoder final {
 public:
  using Task = std::packaged_task<std::optional<DecodedPicture>()>;
  /// A frame's pictures go before those that no frame waits for: asked for ahead, or standing in while decoded again.
  enum class Urgency { ForFrame, Ahead };

  PictureDecoder();

  std::future<std::optional<DecodedPicture>> Run(Task task, Urgency urgency = Urgency::ForFrame);

 private:
  void Work(const std::stop_token& stop);

  std::mutex _mutex;
  std::condition_variable_any _hasTasks;
  std::deque<Task> _tasks;
  std::deque<Task> _aheadTasks;
  std::vector<std::jthread> _workers;
};

}  // namespace Korvane::Gushmore
