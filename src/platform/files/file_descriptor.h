/*
 * Closes a descriptor once: ownership can move but not be copied, and a negative value means that
 * nothing is held.
 */
#pragma once

#include <unistd.h>

#include <utility>

namespace Korvane::Gushmore {

/// Owns an open file or socket.
class FileDescriptor final {
 public:
  explicit FileDescriptor(int descriptor) : _descriptor(descriptor) {}
  // Leaves -1 in the source, so its destructor does not close what this object now owns.
  FileDescriptor(FileDescriptor&& other) noexcept : _descriptor(std::exchange(other._descriptor, -1)) {}
  FileDescriptor& operator=(FileDescriptor&&) = delete;
  ~FileDescriptor() {
    if (_descriptor >= 0) close(_descriptor);
  }

  int Get() const { return _descriptor; }
  explicit operator bool() const { return _descriptor >= 0; }

 private:
  int _descriptor;
};

}  // namespace Korvane::Gushmore
