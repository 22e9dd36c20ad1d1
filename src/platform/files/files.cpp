#include "platform/files/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <random>
#include <string>
#include <utility>

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "platform/files/file_descriptor.h"

namespace Korvane::Gushmore {
namespace {

constexpr std::string_view kNotRegular = "it is not a regular file";
constexpr std::string_view kDraftLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr int kDraftSuffixLength = 8;
constexpr int kDraftAttempts = 100;
constexpr mode_t kPermissionBits = 0777;
constexpr mode_t kNewFileMode = 0644;
// Until it has the permissions of the file it replaces, a draft is its owner's alone, so that nobody whom the old file
// kept out opens it meanwhile.
constexpr mode_t kOwnerOnlyMode = 0600;
// Far longer than any write takes, so that a draft this old is one that a killed game left, not one being written.
constexpr auto kStaleDraftAge = std::chrono::hours(24);

WholeFile Refusal(WholeFile::Status status, std::string problem) {
  return {.status = status, .problem = std::move(problem)};
}

WholeFile RefusalFromErrno() {
  const int error = errno;
  return Refusal(error == ENOENT ? WholeFile::Status::Missing : WholeFile::Status::Unreadable, std::strerror(error));
}

std::string DraftPrefix(const std::filesystem::path& file) { return "." + file.filename().string() + "."; }

bool IsDraftOf(const std::string& name, const std::string& prefix) {
  return name.size() == prefix.size() + static_cast<std::size_t>(kDraftSuffixLength) && name.starts_with(prefix) &&
         name.find_first_not_of(kDraftLetters, prefix.size()) == std::string::npos;
}

/// A new file beside the one it is to replace, open for writing.
struct Draft {
  FileDescriptor descriptor;
  std::filesystem::path path;
};

// Each writer drafts under a name of its own, so that two games sharing a folder never write into one draft, and
// creates it exclusively, so that a link planted under that name is never followed.
Draft CreateDraft(const std::filesystem::path& folder, const std::filesystem::path& file, mode_t mode) {
  thread_local std::mt19937_64 chance{std::random_device()()};
  std::uniform_int_distribution<std::size_t> letter(0, kDraftLetters.size() - 1);
  for (int attempt = 0; attempt < kDraftAttempts; ++attempt) {
    std::string name = DraftPrefix(file);
    for (int index = 0; index < kDraftSuffixLength; ++index) name += kDraftLetters[letter(chance)];
    std::filesystem::path draft = folder / name;
    FileDescriptor descriptor(open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
    if (descriptor) return {std::move(descriptor), std::move(draft)};
    if (errno != EEXIST) break;
  }
  return {FileDescriptor(-1), {}};
}

/// The permissions of the regular file in this place; none for a new file, or for a link, a folder or the like, which
/// the rename replaces without taking anything from it.
std::optional<mode_t> PermissionsOf(const std::filesystem::path& file) {
  struct stat facts {};
  if (lstat(file.c_str(), &facts) != 0 || !S_ISREG(facts.st_mode)) return std::nullopt;
  return facts.st_mode & kPermissionBits;
}

// A game killed while writing leaves its draft behind. Another game sharing the folder may be writing a draft of its
// own meanwhile, so only an old one goes.
void RemoveStaleDrafts(const std::filesystem::path& folder, const std::filesystem::path& file) {
  const std::string prefix = DraftPrefix(file);
  const auto stale = std::filesystem::file_time_type::clock::now() - kStaleDraftAge;
  std::error_code error;
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    std::error_code ignored;
    const bool regular = entry->symlink_status(ignored).type() == std::filesystem::file_type::regular;
    if (!regular || !IsDraftOf(entry->path().filename().string(), prefix)) continue;
    const auto written = std::filesystem::last_write_time(entry->path(), ignored);
    if (!ignored && written < stale) std::filesystem::remove(entry->path(), ignored);
  }
}

bool WriteWhole(const FileDescriptor& descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(descriptor.Get(), bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

/// Opens a regular file, or one that a link leads to unless `flags` hold O_NOFOLLOW; or says in `refusal` why not.
FileDescriptor OpenRegularFile(const std::filesystem::path& file, int flags, WholeFile& refusal) {
  // Looked at before it is opened, so that no device is opened; and again once open, for a file swapped meanwhile.
  struct stat facts {};
  const bool followsLinks = (flags & O_NOFOLLOW) == 0;
  const int looked = followsLinks ? stat(file.c_str(), &facts) : lstat(file.c_str(), &facts);
  if (looked == 0 && !S_ISREG(facts.st_mode)) {
    refusal = Refusal(WholeFile::Status::NotRegular, std::string(kNotRegular));
    return FileDescriptor(-1);
  }
  FileDescriptor descriptor(open(file.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, kNewFileMode));
  if (!descriptor || fstat(descriptor.Get(), &facts) != 0) {
    refusal = RefusalFromErrno();
    return FileDescriptor(-1);
  }
  if (!S_ISREG(facts.st_mode)) {
    refusal = Refusal(WholeFile::Status::NotRegular, std::string(kNotRegular));
    return FileDescriptor(-1);
  }
  return descriptor;
}

/// Reads on until the end of the file or until `bytes` holds `most`; false on a failure, which errno names.
bool ReadAtMost(const FileDescriptor& descriptor, std::size_t most, std::string& bytes) {
  std::array<char, 16384> chunk;
  while (bytes.size() < most) {
    const ssize_t count = read(descriptor.Get(), chunk.data(), std::min(chunk.size(), most - bytes.size()));
    if (count == 0) return true;
    if (count > 0) bytes.append(chunk.data(), static_cast<std::size_t>(count));
    if (count < 0 && errno != EINTR) return false;
  }
  return true;
}

}  // namespace

WholeFile ReadWholeFile(const std::filesystem::path& file, std::size_t limit) {
  WholeFile whole;
  const FileDescriptor descriptor = OpenRegularFile(file, O_RDONLY, whole);
  if (!descriptor) return whole;
  if (!ReadAtMost(descriptor, limit + 1, whole.bytes)) return RefusalFromErrno();
  if (whole.bytes.size() > limit)
    return Refusal(WholeFile::Status::TooLarge, Format("it holds more than {} bytes", limit));
  return whole;
}

WholeFile ReadFileEnd(const std::filesystem::path& file, std::size_t most) {
  WholeFile end;
  const FileDescriptor descriptor = OpenRegularFile(file, O_RDONLY | O_NOFOLLOW, end);
  if (!descriptor) return end;
  const off_t size = lseek(descriptor.Get(), 0, SEEK_END);
  const off_t start = size > static_cast<off_t>(most) ? size - static_cast<off_t>(most) : 0;
  if (size < 0 || lseek(descriptor.Get(), start, SEEK_SET) < 0 || !ReadAtMost(descriptor, most, end.bytes))
    return RefusalFromErrno();
  return end;
}

std::optional<std::string> ReadFile(const std::filesystem::path& file, std::size_t limit) {
  WholeFile whole = ReadWholeFile(file, limit);
  if (whole.status == WholeFile::Status::Read) return std::move(whole.bytes);
  if (whole.status != WholeFile::Status::Missing) Log::Warning("{} is not read: {}", file.string(), whole.problem);
  return std::nullopt;
}

bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes) {
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  const std::optional<mode_t> kept = PermissionsOf(file);
  auto [descriptor, draft] = CreateDraft(folder, file, kept ? kOwnerOnlyMode : kNewFileMode);
  bool written = descriptor && WriteWhole(descriptor, bytes);
  // A disk that keeps no permissions refuses them, and the draft stays its owner's alone.
  if (written && kept) fchmod(descriptor.Get(), *kept);
  // The rename replaces a link in the file's place rather than writing where it leads.
  written = written && fsync(descriptor.Get()) == 0 && rename(draft.c_str(), file.c_str()) == 0;
  if (!written) {
    const int error = errno;
    if (!draft.empty()) unlink(draft.c_str());
    Log::Warning("Cannot write {}: {}", file.string(), std::strerror(error));
    return false;
  }
  // The new name lasts through a power cut only once its folder is synced.
  const FileDescriptor synced(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (synced) fsync(synced.Get());
  RemoveStaleDrafts(folder, file);
  return true;
}

std::optional<std::string> AppendToFile(const std::filesystem::path& file, std::string_view bytes) {
  WholeFile refusal;
  const FileDescriptor descriptor = OpenRegularFile(file, O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW, refusal);
  if (!descriptor) return refusal.problem;
  if (!WriteWhole(descriptor, bytes)) return std::strerror(errno);
  return std::nullopt;
}

std::optional<FileStamp> StampOf(const std::filesystem::path& file) {
  struct stat facts {};
  if (lstat(file.c_str(), &facts) != 0) return std::nullopt;
  constexpr std::int64_t kNanosecondsPerSecond = 1'000'000'000;
  return FileStamp{.device = facts.st_dev,
                   .node = facts.st_ino,
                   .mode = facts.st_mode,
                   .size = facts.st_size,
                   .modifiedNanoseconds = facts.st_mtim.tv_sec * kNanosecondsPerSecond + facts.st_mtim.tv_nsec};
}

bool IsPlainFileName(std::string_view name) {
  constexpr std::string_view kAllowed = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789._-";
  return !name.empty() && name.front() != '.' && name.find_first_not_of(kAllowed) == std::string_view::npos;
}

}  // namespace Korvane::Gushmore
