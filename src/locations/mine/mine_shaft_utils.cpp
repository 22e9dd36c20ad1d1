#include "locations/mine/mine_shaft_utils.h"

#include <string>

#include "engine/base/format.h"
#include "engine/base/preferences.h"
#include "engine/base/random.h"

namespace Korvane::Gushmore {
namespace {

using enum GroundType;

constexpr const char* kSlotsLoadedKey = "slots_loaded";
constexpr const char* kRowsSavedKey = "rows_saved";
constexpr int kFirstEarthRow = 3;
constexpr float kBlastedStoneRoll = 20;

struct Odds {
  float highestRoll;
  GroundType ground;
};

// clang-format off
constexpr Odds kOdds[] = {
    {78,    REGULAR},
    {84,    STONE_1},
    {87.5F, STONE_2},
    {89.5F, BOMB},
    {94,    OIL},
    {95.5F, MICROCIRCUIT},
    {97,    SILVER_TOKEN},
    {98.2F, DIAMOND_RUBY},
    {99.2F, BRONZE_CASE},
    {99.7F, SILVER_CASE},
};
// clang-format on

std::string RowKey(int position) { return Concat("row_number_", position); }

std::string SlotKey(int row, int slot) { return Concat("slot_", row, "_", slot); }

GroundType FreshGround(int row) {
  if (row == kFirstEarthRow) return REGULAR;
  return row < kFirstEarthRow ? DARK : DESTROYED;
}

GroundType SavedGround(int row, int slot) {
  return EnumFromNumber<GroundType>(Preferences::GetInt(SlotKey(row, slot))).value_or(NONE);
}

}  // namespace

std::vector<MineRowState> MineShaftUtils::LoadRows(int rowsCount, int slotsCount) {
  const bool saved = Preferences::GetInt(kSlotsLoadedKey) != 0 && Preferences::GetInt(kRowsSavedKey) != 0;
  std::vector<MineRowState> rows;
  for (int position = rowsCount - 1; position >= 0; --position) {
    MineRowState& row = rows.emplace_back();
    row.number = saved ? Preferences::GetInt(RowKey(position)) : position;
    for (int slot = 0; slot < slotsCount; ++slot) {
      row.grounds.push_back(saved ? SavedGround(row.number, slot) : FreshGround(row.number));
    }
  }
  return rows;
}

void MineShaftUtils::SaveRows(const std::vector<MineRowState>& rows) {
  int position = static_cast<int>(rows.size());
  for (const MineRowState& row : rows) {
    Preferences::SetInt(RowKey(--position), row.number);
    int slot = 0;
    for (const GroundType ground : row.grounds)
      Preferences::SetInt(SlotKey(row.number, slot++), static_cast<int>(ground));
  }
  Preferences::SetInt(kSlotsLoadedKey, 1);
  Preferences::SetInt(kRowsSavedKey, 1);
  Preferences::Save();
}

GroundType MineShaftUtils::DrawGround() { return GroundOfRoll(Random::Range(1.0F, 101.0F)); }

GroundType MineShaftUtils::GroundOfRoll(float roll) {
  for (const Odds& odds : kOdds) {
    if (roll <= odds.highestRoll) return odds.ground;
  }
  return GOLD_CASE;
}

GroundType MineShaftUtils::DrawBlastedGround() {
  return Random::Range(1.0F, 100.0F) <= kBlastedStoneRoll ? STONE_1 : DESTROYED;
}

}  // namespace Korvane::Gushmore
