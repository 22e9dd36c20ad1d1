#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace Korvane::Gushmore {

/// The tables of the saved game.
enum class SaveTable { PrefLong, HashedLong, HashedString, HashedDouble };

inline constexpr std::array kSaveTables{SaveTable::PrefLong, SaveTable::HashedLong, SaveTable::HashedString,
                                        SaveTable::HashedDouble};

/// The table's name in the database and in the cloud document.
constexpr const char* TableName(SaveTable table) {
  constexpr std::array kNames{"PrefLong", "HashedLong", "HashedString", "HashedDouble"};
  return kNames.at(static_cast<std::size_t>(table));
}

constexpr bool HasHash(SaveTable table) { return table != SaveTable::PrefLong; }

using SaveValue = std::variant<std::int64_t, double, std::string>;

/// One row of the saved game. The value is of its table's kind. The hash is checked only where an index of the file
/// lacks the row, to tell whether its key can be trusted.
struct SaveRecord {
  SaveTable table = SaveTable::HashedLong;
  std::string prefName;
  SaveValue value;
  std::string hash;

  bool operator==(const SaveRecord&) const = default;
};

/// The hash written with a row: the digest of its key followed by its value as text.
std::string RowHash(const std::string& prefName, const SaveValue& value);

/// A whole saved game.
using SaveData = std::vector<SaveRecord>;

}  // namespace Korvane::Gushmore
