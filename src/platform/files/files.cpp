#include "platform/files/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <utility>

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "platform/files/file_descriptor.h"

namespace Korvane::Gushmore {
namespace {

constexpr std::string_view kNotRegular = "it is not a regular file";

WholeFile Refusal(WholeFile::Status status, std::string problem) {
  return {.status = status, .problem = std::move(problem)};
}

WholeFile RefusalFromErrno() {
  const int error = errno;
  return Refusal(error == ENOENT ? WholeFile::Status::Missing : WholeFile::Status::Unreadable, std::strerror(error));
}

bool WriteAndSync(const std::filesystem::path& file, std::string_view bytes) {
  const FileDescriptor descriptor(open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  if (!descriptor) return false;
  while (!bytes.empty()) {
    const ssize_t written = write(descriptor.Get(), bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return fsync(descriptor.Get()) == 0;
}

}  // namespace

WholeFile ReadWholeFile(const std::filesystem::path& file, std::size_t limit) {
  // Looked at before it is opened, so that no device is opened; and again once open, for a file swapped meanwhile.
  struct stat facts {};
  if (stat(file.c_str(), &facts) != 0) return RefusalFromErrno();
  if (!S_ISREG(facts.st_mode)) return Refusal(WholeFile::Status::NotRegular, std::string(kNotRegular));
  const FileDescriptor descriptor(open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!descriptor) return RefusalFromErrno();
  if (fstat(descriptor.Get(), &facts) != 0) return RefusalFromErrno();
  if (!S_ISREG(facts.st_mode)) return Refusal(WholeFile::Status::NotRegular, std::string(kNotRegular));

  WholeFile whole;
  std::array<char, 16384> chunk;
  while (whole.bytes.size() <= limit) {
    const std::size_t wanted = std::min(chunk.size(), limit - whole.bytes.size() + 1);
    const ssize_t count = read(descriptor.Get(), chunk.data(), wanted);
    if (count == 0) return whole;
    if (count > 0) whole.bytes.append(chunk.data(), static_cast<std::size_t>(count));
    if (count < 0 && errno != EINTR) return Refusal(WholeFile::Status::Unreadable, std::strerror(errno));
  }
  return Refusal(WholeFile::Status::TooLarge, Format("it holds more than {} bytes", limit));
}

std::optional<std::string> ReadFile(const std::filesystem::path& file, std::size_t limit) {
  WholeFile whole = ReadWholeFile(file, limit);
  if (whole.status == WholeFile::Status::Read) return std::move(whole.bytes);
  if (whole.status != WholeFile::Status::Missing) Log::Warning("{} is not read: {}", file.string(), whole.problem);
  return std::nullopt;
}

bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes) {
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
  const std::filesystem::path draft = folder / ("." + file.filename().string() + ".new");
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  if (!WriteAndSync(draft, bytes) || rename(draft.c_str(), file.c_str()) != 0) {
    Log::Warning("Cannot write {}: {}", file.string(), std::strerror(errno));
    std::filesystem::remove(draft, ignored);
    return false;
  }
  // The new name lasts through a power cut only once its folder is synced.
  const FileDescriptor descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (descriptor) fsync(descriptor.Get());
  return true;
}

bool IsPlainFileName(std::string_view name) {
  constexpr std::string_view kAllowed = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789._-";
  return !name.empty() && name.front() != '.' && name.find_first_not_of(kAllowed) == std::string_view::npos;
}

}  // namespace Korvane::Gushmore
