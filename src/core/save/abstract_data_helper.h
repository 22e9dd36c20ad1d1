#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/save/save_data.h"

namespace Korvane::Gushmore {

class IDataContainer;

/// The saved game: named values, read from memory and written to the container in the background.
///
/// Each kind of value has keys of its own, and a missing key reads as 0 or the empty text.
class AbstractDataHelper final {
 public:
  /// Reads every row of the container.
  explicit AbstractDataHelper(std::unique_ptr<IDataContainer> container);
  ~AbstractDataHelper();

  /// The SQLite container of this file, with its tables made and its writer started.
  static std::unique_ptr<IDataContainer> GetNewDataContainer(const std::filesystem::path& file);

  std::int64_t GetLong(std::string_view prefName) const;
  std::int64_t SetLong(std::string_view prefName, std::int64_t value);
  /// The sum wraps round before it is clamped.
  std::int64_t AppendLong(std::string_view prefName, std::int64_t value, std::int64_t min = INT64_MIN,
                          std::int64_t max = INT64_MAX);
  /// Sees only the keys of `SetLong` and `AppendLong`.
  bool HasKey(std::string_view prefName) const;

  double GetDouble(std::string_view prefName) const;
  double SetDouble(std::string_view prefName, double value);
  double AppendDouble(std::string_view prefName, double value, double min = std::numeric_limits<double>::lowest(),
                      double max = std::numeric_limits<double>::max());

  std::string GetString(std::string_view prefName) const;
  void SetString(std::string_view prefName, std::string value);

  std::int64_t GetPrefLong(std::string_view prefName) const;
  void SetPrefLong(std::string_view prefName, std::int64_t value);
  std::int64_t AppendPrefLong(std::string_view prefName, std::int64_t value);

  /// The row or null; valid until the next write.
  const SaveRecord* Get(SaveTable table, std::string_view prefName) const;
  /// Stores the row as it is, hash included.
  void Set(SaveRecord record);
  void Delete(const SaveRecord& record);

  /// Every row, by table and then by key.
  SaveData GetData() const;
  /// Replaces the whole saved game. A running game uses `Context::ReplaceSave`, which also refreshes the caches.
  void ApplyData(const SaveData& data);
  void Clear();

  IDataContainer& Data() const { return *_container; }

 private:
  struct KeyHash : std::hash<std::string_view> {
    using is_transparent = void;
  };
  using Rows = std::unordered_map<std::string, SaveRecord, KeyHash, std::equal_to<>>;

  template <class T>
  T Read(SaveTable table, std::string_view prefName) const;
  template <class T>
  T Write(SaveTable table, std::string_view prefName, T value);
  void Remember(SaveRecord record);

  std::unique_ptr<IDataContainer> _container;
  std::array<Rows, kSaveTables.size()> _tables;
};

}  // namespace Korvane::Gushmore
