#include "platform/window/picture_decoder.h"

#include <malloc.h>

#include <utility>

#include "platform/pictures/bitmap.h"

namespace Korvane::Gushmore {

PictureDecoder::PictureDecoder() {
  constexpr int kThreads = 3;
  constexpr int kOwnMappingBytes = 128 * 1024;
  // A picture takes megabytes for a moment. Left to itself, malloc raises this threshold to the largest block freed
  // so far, after which pictures come from the heap, and the holes between them keep the memory of every scene seen.
  mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
  for (int count = 0; count < kThreads; ++count) {
    _workers.emplace_back([this](const std::stop_token& stop) { Work(stop); });
  }
}

std::future<std::optional<DecodedPicture>> PictureDecoder::Run(Task task, Urgency urgency) {
  const std::lock_guard lock(_mutex);
  _hasTasks.notify_one();
  return (urgency == Urgency::ForFrame ? _tasks : _aheadTasks).emplace_back(std::move(task)).get_future();
}

void PictureDecoder::Work(const std::stop_token& stop) {
  std::unique_lock lock(_mutex);
  while (_hasTasks.wait(lock, stop, [this] { return !_tasks.empty() || !_aheadTasks.empty(); }) &&
         !stop.stop_requested()) {
    std::deque<Task>& queue = _tasks.empty() ? _aheadTasks : _tasks;
    Task task = std::move(queue.front());
    queue.pop_front();
    lock.unlock();
    task();
    lock.lock();
  }
  Bitmap::ReleaseThreadState();
}

}  // namespace Korvane::Gushmore
