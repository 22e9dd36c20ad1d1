/*
 * Stores encoded pictures as PNG files on one worker thread. `Save` queues a job under `_mutex`,
 * and `Work` takes jobs in order, decodes and writes each with the mutex released, then posts the
 * outcome to `_queue`. `AwaitStored` waits on the same condition variable until nothing is queued
 * or being stored. Names become paths only through `PathOf`.
 */
#include "platform/pictures/folder_pictures.h"

#include <algorithm>
#include <exception>
#include <system_error>
#include <utility>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "platform/files/files.h"
#include "platform/pictures/bitmap.h"

namespace Korvane::Gushmore {

void FolderPictures::Save(std::string_view name, std::string encoded, int maxSide, Handler done) {
  const auto file = FileOf(name);
  if (!file) {
    _queue.Post([done = std::move(done)] { done(false); });
    return;
  }
  const std::lock_guard lock(_mutex);
  _jobs.push_back({*file, std::move(encoded), maxSide, std::move(done)});
  _hasNewJobs = true;
  if (!_worker.joinable()) _worker = std::jthread([this](const std::stop_token& stop) { Work(stop); });
  _changed.notify_all();
}

Sprite FolderPictures::LoadSprite(std::string_view name) {
  const auto file = FileOf(name);
  const auto size = file ? Bitmap::SizeOf(ReadFile(*file, kMaxPictureBytes).value_or("")) : std::nullopt;
  if (!size) return {};
  return Sprite::FromFile(*file, {static_cast<float>(size->width), static_cast<float>(size->height)});
}

void FolderPictures::AwaitStored(std::chrono::milliseconds patience) {
  if (!std::exchange(_hasNewJobs, false)) return;
  std::unique_lock lock(_mutex);
  _changed.wait_for(lock, patience, [this] { return _jobs.empty() && !_isStoring; });
}

void FolderPictures::KeepOnly(std::string_view folder, const std::vector<std::string>& kept) {
  const auto path = PathOf(folder);
  if (!path) return;
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(*path, ignored)) {
    const std::filesystem::path& file = entry.path();
    // Kept names are compared without folder or ending: "Picture" keeps "Picture.png".
    if (file.extension() == ".png" && std::ranges::find(kept, file.stem().string()) == kept.end())
      std::filesystem::remove(file, ignored);
  }
}

std::optional<std::filesystem::path> FolderPictures::PathOf(std::string_view name) const {
  std::filesystem::path path = _folder;
  for (const std::string& step : Split(std::string(name), "/")) {
    if (!IsPlainFileName(step)) return std::nullopt;
    path /= step;
  }
  return path;
}

std::optional<std::filesystem::path> FolderPictures::FileOf(std::string_view name) const {
  // The ending is added before the check, so the last step is checked with it: "Folder/Picture"
  // gives "Folder/Picture.png" below `_folder`.
  return PathOf(std::string(name) + ".png");
}

void FolderPictures::Work(const std::stop_token& stop) {
  std::unique_lock lock(_mutex);
  // Once a stop is requested the wait still returns true if jobs are queued, so the second test is
  // what abandons them.
  while (_changed.wait(lock, stop, [this] { return !_jobs.empty(); }) && !stop.stop_requested()) {
    Job job = std::move(_jobs.front());
    _jobs.pop_front();
    // Set before the mutex is released; otherwise `AwaitStored` would see an empty queue and
    // return while this job is still being stored.
    _isStoring = true;
    lock.unlock();
    const bool stored = Store(job, stop);
    // Posted before `_isStoring` is cleared, so a completed wait in `AwaitStored` means that the
    // outcome is already queued.
    _queue.Post([done = std::move(job.done), stored] { done(stored); });
    lock.lock();
    _isStoring = false;
    _changed.notify_all();
  }
  Bitmap::ReleaseThreadState();
}

bool FolderPictures::Store(const Job& job, const std::stop_token& stop) {
  // Whatever goes wrong, running out of memory included, only makes this one picture unusable.
  try {
    // Quitting need not wait for a picture that it abandons anyway.
    const auto bitmap = Bitmap::Decode(job.encoded, job.maxSide, stop);
    // A stop may come after decoding has finished, so it is checked again before the file is
    // written.
    return bitmap && !stop.stop_requested() && bitmap->SavePng(job.file);
  } catch (const std::exception& error) {
    Log::Warning("{} is not stored: {}", job.file.string(), error.what());
    return false;
  }
}

}  // namespace Korvane::Gushmore
