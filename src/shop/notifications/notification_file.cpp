/*
 * Turns a list of reminders into a compact byte string and back. Write feeds a Writer field by
 * field and stores the result in one atomic step; Read loads the bytes and lets Parse draw the
 * same fields from a Reader in the same order. No field is tagged or named in the bytes, so order
 * and width alone give them meaning, and Write and Parse must change together. Damage shows up as
 * std::out_of_range, which Read turns into an empty result.
 */
#include "shop/notifications/notification_file.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "platform/files/files.h"

namespace Korvane::Gushmore {
namespace {

constexpr std::uint8_t kVersion = 1;
// A text's length is written seven bits to a byte, lowest first; the top bit says that more follow.
constexpr unsigned kLengthBits = 7;
constexpr unsigned kMoreFollows = 1U << kLengthBits;
// The game schedules seven reminders at a time and keeps none across a return. A file with far more was not written
// by it, and giving each of them an id would hold up the start.
constexpr std::int32_t kMostReminders = 1000;

class Writer final {
 public:
  // Shifting the value, rather than copying its memory, fixes the byte order whatever the
  // processor. A 32-bit 1000 becomes E8 03 00 00.
  template <class T>
  void Number(T value) {
    for (std::size_t index = 0; index < sizeof(T); ++index)
      _bytes += static_cast<char>(static_cast<std::uint64_t>(value) >> (8 * index));
  }

  void Optional(std::optional<std::int32_t> value) {
    Number<std::uint8_t>(value ? 1 : 0);
    if (value) Number(*value);
  }

  // A text of 300 bytes starts with AC 02: the low seven bits of 300 are 2C, plus the top bit 80,
  // and 300 >> 7 leaves 2. An empty text is a single 0.
  void Text(std::string_view text) {
    std::size_t length = text.size();
    for (; length >= kMoreFollows; length >>= kLengthBits) Number(static_cast<std::uint8_t>(length | kMoreFollows));
    Number(static_cast<std::uint8_t>(length));
    _bytes += text;
  }

  const std::string& Bytes() const { return _bytes; }

 private:
  std::string _bytes;
};

/// Throws `std::out_of_range` where the bytes make no sense.
class Reader final {
 public:
  // Holds a view, not a copy, so the bytes must outlive the reader.
  explicit Reader(std::string_view bytes) : _rest(bytes) {}

  template <class T>
  T Number() {
    const std::string_view bytes = Take(sizeof(T));
    std::uint64_t value = 0;
    for (std::size_t index = 0; index < sizeof(T); ++index)
      value |= std::uint64_t{static_cast<std::uint8_t>(bytes[index])} << (8 * index);
    return static_cast<T>(value);
  }

  std::optional<std::int32_t> Optional() {
    if (Number<std::uint8_t>() == 0) return std::nullopt;
    return Number<std::int32_t>();
  }

  std::string Text() {
    std::size_t length = 0;
    // Shifts of 0, 7, 14, 21 and 28 allow five length bytes; a fifth that still promises more is
    // refused.
    for (unsigned shift = 0; shift < 32; shift += kLengthBits) {
      const auto byte = Number<std::uint8_t>();
      length |= std::size_t{byte % kMoreFollows} << shift;
      if (byte < kMoreFollows) return std::string(Take(length));
    }
    throw std::out_of_range("a text's length has no end");
  }

 private:
  // Every read passes through this check, so a false length throws before anything beyond the end
  // is touched.
  std::string_view Take(std::size_t count) {
    if (count > _rest.size()) throw std::out_of_range("it ends early");
    const std::string_view taken = _rest.substr(0, count);
    _rest.remove_prefix(count);
    return taken;
  }

  std::string_view _rest;
};

std::vector<LocalNotification> Parse(Reader reader) {
  const auto version = reader.Number<std::uint8_t>();
  const auto count = reader.Number<std::int32_t>();
  if (count < 0) throw std::out_of_range("its count is negative");
  if (count > kMostReminders)
    throw std::out_of_range(Concat("it holds ", count, " reminders, far more than the game ever schedules"));
  std::vector<LocalNotification> notifications;
  for (std::int32_t index = 0; index < count; ++index) {
    LocalNotification& notification = notifications.emplace_back();
    notification.id = reader.Optional();
    notification.title = reader.Text();
    notification.body = reader.Text();
    // Read and dropped, because skipping it would shift the fields after it.
    reader.Text();  // The subtitle, which no device of ours shows.
    notification.group = reader.Text();
    // Version 0 has no data text here.
    if (version != 0) notification.data = reader.Text();
    notification.badgeNumber = reader.Optional();
    notification.deliveryTime = reader.Number<Ticks>();
  }
  return notifications;
}

}  // namespace

void NotificationFile::Write(const std::filesystem::path& file, const std::vector<LocalNotification>& notifications) {
  Writer writer;
  writer.Number(kVersion);
  writer.Number(static_cast<std::int32_t>(notifications.size()));
  for (const LocalNotification& notification : notifications) {
    writer.Optional(notification.id);
    writer.Text(notification.title);
    writer.Text(notification.body);
    writer.Text("");  // The subtitle.
    writer.Text(notification.group);
    writer.Text(notification.data);
    writer.Optional(notification.badgeNumber);
    writer.Number(notification.deliveryTime);
  }
  if (!WriteFileAtomically(file, writer.Bytes())) Log::Warning("The pending notifications were not stored");
}

// A missing file gives no result in silence; a damaged one is also named in the log.
std::optional<std::vector<LocalNotification>> NotificationFile::Read(const std::filesystem::path& file) {
  const auto bytes = ReadFile(file);
  if (!bytes) return std::nullopt;
  try {
    return Parse(Reader(*bytes));
  } catch (const std::out_of_range& fault) {
    Log::Warning("Ignoring {0}: {1}", file.string(), std::string(fault.what()));
    return std::nullopt;
  }
}

}  // namespace Korvane::Gushmore
