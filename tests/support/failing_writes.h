#pragma once

#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/types.h>

#include <array>
#include <cerrno>
#include <csignal>

namespace Korvane::Gushmore {

/// How a disk refuses a write.
enum class WriteFault {
  /// No file grows past a size, and a write beyond it fails with "File too large". SQLite calls it a disk I/O error.
  FileTooLarge,
  /// SQLite's writes find no space left on the device, as on a full disk, and it says "database or disk is full".
  NoSpace,
};

/// Makes this process's writes fail as the disk would, while it lives.
class FailingWrites final {
 public:
  /// `bytes` is how large a file may grow for a file that is too large.
  explicit FailingWrites(WriteFault fault, rlim_t bytes = 0) : _fault(fault) {
    if (fault == WriteFault::FileTooLarge) {
      getrlimit(RLIMIT_FSIZE, &_usual);
      const rlimit limit{.rlim_cur = bytes, .rlim_max = _usual.rlim_max};
      setrlimit(RLIMIT_FSIZE, &limit);
    } else {
      // The calls through which SQLite writes to every file it has open, and to those it opens later.
      for (const char* call : kWritingCalls) Vfs()->xSetSystemCall(Vfs(), call, NoSpaceFor(call));
    }
  }
  FailingWrites(const FailingWrites&) = delete;
  FailingWrites& operator=(const FailingWrites&) = delete;
  ~FailingWrites() {
    if (_fault == WriteFault::FileTooLarge) {
      setrlimit(RLIMIT_FSIZE, &_usual);
      std::signal(SIGXFSZ, _handler);
    } else {
      for (const char* call : kWritingCalls) Vfs()->xSetSystemCall(Vfs(), call, nullptr);
    }
  }

 private:
  static constexpr std::array kWritingCalls{"write", "pwrite", "pwrite64"};

  static sqlite3_vfs* Vfs() { return sqlite3_vfs_find(nullptr); }

  static ssize_t NoSpaceToWrite(int /*descriptor*/, const void* /*bytes*/, size_t /*count*/) {
    errno = ENOSPC;
    return -1;
  }
  static ssize_t NoSpaceToWriteAt(int /*descriptor*/, const void* /*bytes*/, size_t /*count*/, off_t /*offset*/) {
    errno = ENOSPC;
    return -1;
  }
  static sqlite3_syscall_ptr NoSpaceFor(const char* call) {
    return call == kWritingCalls[0] ? reinterpret_cast<sqlite3_syscall_ptr>(&NoSpaceToWrite)
                                    : reinterpret_cast<sqlite3_syscall_ptr>(&NoSpaceToWriteAt);
  }

  WriteFault _fault;
  rlimit _usual{};
  // Past the limit a write fails with EFBIG instead of ending the process.
  void (*_handler)(int) = _fault == WriteFault::FileTooLarge ? std::signal(SIGXFSZ, SIG_IGN) : SIG_DFL;
};

}  // namespace Korvane::Gushmore
