#pragma once

#include <fcntl.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/files/file_descriptor.h"

namespace Korvane::Gushmore {

/// Pipes in the places of files. A reader that opens one would wait for ever on a writer; this lets it go with an
/// end of file and notes the pipe, so that such a reader fails its test rather than hanging it.
class PlantedPipes final {
 public:
  explicit PlantedPipes(std::vector<std::filesystem::path> pipes) : _pipes(std::move(pipes)) {
    for (const std::filesystem::path& pipe : _pipes) {
      if (mkfifo(pipe.c_str(), 0644) != 0) throw std::runtime_error("cannot make the pipe " + pipe.string());
    }
    _watch = std::jthread([this](const std::stop_token& stop) { Watch(stop); });
  }
  PlantedPipes(const PlantedPipes&) = delete;
  PlantedPipes& operator=(const PlantedPipes&) = delete;

  /// The pipes that were opened for reading so far.
  std::vector<std::filesystem::path> Opened() const {
    const std::lock_guard lock(_mutex);
    return _opened;
  }

 private:
  // Opening the writing end without blocking succeeds only while a reader has the pipe open. The game may have put
  // a file of its own in the pipe's place since, which is no reader.
  void Watch(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
      for (const std::filesystem::path& pipe : _pipes) {
        const FileDescriptor writer(open(pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
        struct stat facts {};
        if (writer && fstat(writer.Get(), &facts) == 0 && S_ISFIFO(facts.st_mode)) {
          const std::lock_guard lock(_mutex);
          _opened.push_back(pipe);
        }
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }

  std::vector<std::filesystem::path> _pipes;
  mutable std::mutex _mutex;
  std::vector<std::filesystem::path> _opened;
  std::jthread _watch;
};

}  // namespace Korvane::Gushmore
