#include "platform/files/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "engine/base/errors.h"
#include "engine/base/format.h"

namespace Korvane::Gushmore {
namespace {

[[noreturn]] void ThrowUnwritable(const std::filesystem::path& path, std::string_view reason) {
  throw StartupError(Format("Cannot write to the data folder {}: {}", path.string(), reason));
}

// Locking the folder itself needs no lock file, so a refused game touches nothing and a killed one leaves nothing.
FileDescriptor Lock(const std::filesystem::path& path) {
  std::error_code error;
  std::filesystem::create_directories(path, error);
  if (error) ThrowUnwritable(path, error.message());
  FileDescriptor folder(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!folder) ThrowUnwritable(path, std::strerror(errno));
  if (flock(folder.Get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    throw StartupError(Format("Gushmore is already running with the data folder {}", path.string()));
  }

  std::string probe = path / ".probe-XXXXXX";
  if (!FileDescriptor(mkstemp(probe.data()))) ThrowUnwritable(path, std::strerror(errno));
  unlink(probe.c_str());
  return folder;
}

}  // namespace

LockedDataFolder::LockedDataFolder(const std::filesystem::path& path)
    : _path(std::filesystem::absolute(path)), _lock(Lock(_path)) {}

std::filesystem::path LockedDataFolder::DefaultPath() {
  if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && data[0] == '/') {
    return std::filesystem::path(data) / "gushmore";
  }
  // A relative home would put the saved game wherever the game happens to be started.
  if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') {
    return std::filesystem::path(home) / ".local/share/gushmore";
  }
  throw StartupError("There is no home folder to keep the saved game in: name a folder with --data-dir");
}

}  // namespace Korvane::Gushmore
