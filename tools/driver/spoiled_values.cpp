/*
 * Replaces a random share of the saved values with extreme or meaningless ones and lists what was
 * changed. The saved rows are treated first and the preferences second. Both draw from the
 * caller's generator, so with the same data and generator state the same values are spoiled.
 */
#include "driver/spoiled_values.h"

#include <array>
#include <cstdint>
#include <limits>
#include <variant>

#include "core/save/sqlite_data_container.h"
#include "engine/base/format.h"
#include "platform/preferences/json_preferences.h"

namespace Korvane::Gushmore {
namespace {

constexpr int kOneRowIn = 12;

using Limits = std::numeric_limits<double>;

constexpr auto kLongs = std::to_array<std::int64_t>(
    {-1, -1000, 77, 1'000'000, INT32_MAX, INT32_MIN, 1LL << 32, 1LL << 53, INT64_MAX, INT64_MIN});
constexpr std::array kDoubles{Limits::quiet_NaN(),  Limits::infinity(),
                              -Limits::infinity(),  Limits::max(),
                              Limits::lowest(),     -1.0,
                              Limits::denorm_min(), 1e30};
constexpr std::array kTexts{"", "NO_SUCH_NAME", "-1", "99999999999999999999", "{0}{", "<color=", "\xff\xfe", ",;|:_"};

// Keeps the kind of value and changes only its content; what is neither an integer nor a double is
// replaced by text. The draw is wrapped to the table's length: 17 gives entry 7 of the ten
// integers, 2 to the power of 53, but entry 1 of the eight doubles, infinity.
SaveValue SpoiledLike(const SaveValue& value, std::size_t draw) {
  if (std::holds_alternative<std::int64_t>(value)) return kLongs[draw % kLongs.size()];
  if (std::holds_alternative<double>(value)) return kDoubles[draw % kDoubles.size()];
  return std::string(kTexts[draw % kTexts.size()]);
}

/// Spoiling these would only shut the player out of the features whose values are to be tried.
bool OpensFeatures(const std::string& key) {
  return key.find("TUTOR") != std::string::npos || key.find("EXTENSION") != std::string::npos;
}

void SpoilRows(const std::filesystem::path& file, std::mt19937_64& chance, std::vector<std::string>& changes) {
  SqliteDataContainer save(file);
  for (SaveRecord& record : save.GetData()) {
    // An ordinary row is spoiled once in 12 times on average, one that opens features only once in
    // 1200.
    if (chance() % (OpensFeatures(record.prefName) ? 100 * kOneRowIn : kOneRowIn) != 0) continue;
    record.value = SpoiledLike(record.value, chance());
    changes.push_back(std::visit([&](const auto& value) { return Concat(record.prefName, "=", value); }, record.value));
    save.Save(record);
  }
}

void SpoilPreferences(const std::filesystem::path& file, std::mt19937_64& chance, std::vector<std::string>& changes) {
  JsonPreferences preferences(file);
  PreferenceValues values = preferences.Read();
  for (auto& [key, value] : values) {
    if (chance() % kOneRowIn != 0) continue;
    // The cast keeps the low 32 bits, so some large entries turn into small numbers: 2 to the
    // power of 32 becomes 0 and INT64_MAX becomes -1. The list of changes shows the number after
    // the cast.
    const auto number = static_cast<int>(kLongs[chance() % kLongs.size()]);
    value = number;
    changes.push_back(Concat(key, "=", number));
  }
  // Written back once as a whole, unlike the rows, which are saved one by one.
  preferences.Write(values);
}

}  // namespace

// Opens the files in the data folder directly, so call it while the game is not running, as the
// monkey does between quitting and relaunching.
std::vector<std::string> SpoilSavedValues(const std::filesystem::path& dataFolder, std::mt19937_64& chance) {
  std::vector<std::string> changes;
  SpoilRows(dataFolder / "save.db", chance, changes);
  SpoilPreferences(dataFolder / "preferences.json", chance, changes);
  return changes;
}

}  // namespace Korvane::Gushmore
