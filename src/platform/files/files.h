#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Korvane::Gushmore {

/// The most that a settings, preferences, cloud, remote switches or notifications file may hold. The largest of them,
/// the cloud copy of a late game, is some 60 KB; one past this is damaged, and reading it would only exhaust memory.
inline constexpr std::size_t kMaxDocumentBytes = 16 << 20;
/// The most that a picture file may hold: at most 4096 pixels each way is 64 MiB of bare pixels, and a PNG of noise,
/// which does not compress, comes near that.
inline constexpr std::size_t kMaxPictureBytes = 128 << 20;

/// A file read whole, or why it was not.
struct WholeFile {
  enum class Status { Read, Missing, Unreadable, NotRegular, TooLarge };
  Status status = Status::Read;
  std::string bytes;
  /// Why the file was not read, as a log line would say it: "it is not a regular file".
  std::string problem;
};

/// Reads a regular file, or one that a link leads to, of at most `limit` bytes. It reads one more byte to tell a file
/// past the limit whatever size it claims. A pipe, a folder or a device is not opened for reading, so nothing waits
/// on a writer that never comes.
WholeFile ReadWholeFile(const std::filesystem::path& file, std::size_t limit = kMaxDocumentBytes);

/// The last `most` bytes of a regular file, or all of a shorter one, however large the file. Like appending, it neither
/// opens nor follows a pipe, a folder, a device or a link in the file's place.
WholeFile ReadFileEnd(const std::filesystem::path& file, std::size_t most);

/// The file's bytes; none when it is missing, or when it cannot be read, which is logged as a warning naming the file
/// and the reason.
std::optional<std::string> ReadFile(const std::filesystem::path& file, std::size_t limit = kMaxDocumentBytes);

/// Replaces the file by write, sync, rename, so that a crash leaves the old bytes or the new. The new file keeps the
/// permissions of the regular file it replaces, which the player may have narrowed; a file new in its place is 0644
/// less the umask. Creates missing folders, and removes the file's drafts that a writer killed a day or more before
/// left behind. On failure it logs a warning, leaves the old file and returns false.
[[nodiscard]] bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

/// Adds the bytes at the end of a regular file, which it creates when missing. A pipe, a folder, a device or a link in
/// the file's place is neither opened nor followed, so nothing waits on a reader that never comes and nothing lands in
/// another file. Returns why the bytes were not added, or nothing when they were.
std::optional<std::string> AppendToFile(const std::filesystem::path& file, std::string_view bytes);

/// What stands in a path's place, as far as telling that it has changed since it was last looked at.
struct FileStamp {
  std::uint64_t device = 0;
  std::uint64_t node = 0;
  std::uint32_t mode = 0;
  std::int64_t size = 0;
  std::int64_t modifiedNanoseconds = 0;
  bool operator==(const FileStamp&) const = default;
};

/// The stamp of whatever stands at the path, a link itself rather than what it leads to; none when nothing does.
std::optional<FileStamp> StampOf(const std::filesystem::path& file);

/// Whether outside text is safe as one file's name: letters, digits and "._-", not starting with a point.
bool IsPlainFileName(std::string_view name);

}  // namespace Korvane::Gushmore
