#pragma once

#include <optional>
#include <string>

#include "core/save/save_data.h"

namespace Korvane::Gushmore {

/// Why changes are not being stored.
struct WriteFailure {
  /// The causes that the player is told of in the game's own words.
  enum class Cause { DiskFull, HeldByAnother, ReadOnly, DiskError, Other };

  Cause cause = Cause::Other;
  /// SQLite's words, which also tell a cause that the game does not name.
  std::string words;

  bool operator==(const WriteFailure&) const = default;
};

/// Where the saved game is kept between runs. Destroying it writes whatever is still queued.
class IDataContainer {
 public:
  virtual ~IDataContainer() = default;

  /// Every stored row. Asked once, before anything is queued.
  virtual SaveData GetData() = 0;
  virtual void Save(const SaveRecord& record) = 0;
  virtual void Delete(const SaveRecord& record) = 0;
  /// Drops what is queued and queues the emptying of every table.
  virtual void Clear() = 0;
  /// Changes made between two calls are stored together or not at all.
  virtual void EndFrame() = 0;
  /// Asks for the ended frames to be stored ahead of their usual time, without waiting for it.
  virtual void WriteSoon() {}
  /// Stores everything queued before it returns.
  virtual void Flush() = 0;
  /// Why changes are not being stored, once a write has failed and until one succeeds. It is given only once in the
  /// container's life, so that the player is told once.
  virtual std::optional<WriteFailure> TakeFailureNotice() { return std::nullopt; }
};

}  // namespace Korvane::Gushmore
