/*
 * Stores the shaft in Preferences and draws what its ground turns into. One set of keys maps a
 * position, counted from the bottom, to a row number; the other holds grounds by row number and
 * slot. A scroll therefore changes which number stands at a position, and a reused row overwrites
 * its own old cells. LoadRows and SaveRows both go from the top down and must agree on this order.
 */
#include "locations/mine/mine_shaft_utils.h"

#include <string>
#include <vector>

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
  // The top of this entry's band; the entries must rise, as the first that fits wins. STONE_1
  // takes rolls above 78 up to 84.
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

// No cell is ever saved as NONE, which nothing can break: a cell that is missing or reads as none of the others was
// spoiled, and is dug as earth.
GroundType LoadSlot(int row, int slot) {
  static const std::vector<GroundType> kSaved = [] {
    std::vector<GroundType> grounds = EnumValues<GroundType>();
    std::erase(grounds, NONE);
    return grounds;
  }();
  return Preferences::GetEnum(SlotKey(row, slot), REGULAR, kSaved);
}

void SaveSlot(int row, int slot, GroundType ground) {
  Preferences::SetInt(SlotKey(row, slot), static_cast<int>(ground));
}

MineRowState LoadSlots(int row, int slotsCount) {
  MineRowState state{row, {}};
  for (int slot = 0; slot < slotsCount; ++slot) state.grounds.push_back(LoadSlot(row, slot));
  return state;
}

// With 8 rows, positions 0 to 2 are dark, 3 is earth, and 4 to 7 are already dug.
MineRowState LoadDefaultStateSlots(int row, int slotsCount) {
  GroundType ground = REGULAR;
  if (row < kFirstEarthRow) ground = DARK;
  if (row > kFirstEarthRow) ground = DESTROYED;
  return {row, std::vector<GroundType>(slotsCount, ground)};
}

}  // namespace

std::vector<MineRowState> MineShaftUtils::LoadRows(int rowsCount, int slotsCount) {
  const bool saved = Preferences::GetInt(kSlotsLoadedKey) != 0 && Preferences::GetInt(kRowsSavedKey) != 0;
  std::vector<MineRowState> rows;
  for (int position = rowsCount - 1; position >= 0; --position) {
    rows.push_back(saved ? LoadSlots(Preferences::GetInt(RowKey(position)), slotsCount)
                         : LoadDefaultStateSlots(position, slotsCount));
  }
  return rows;
}

void MineShaftUtils::SaveRows(const std::vector<MineRowState>& rows) {
  int position = static_cast<int>(rows.size());
  for (const MineRowState& row : rows) {
    // Counts down from the top: of 8 rows the first is saved at 7, the last at 0.
    Preferences::SetInt(RowKey(--position), row.number);
    int slot = 0;
    for (const GroundType ground : row.grounds) SaveSlot(row.number, slot++, ground);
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
  // Rolls above 99.7 land here, so with a range of 1 to 101 the gold case gets about 1.3 in 100.
  return GOLD_CASE;
}

GroundType MineShaftUtils::DrawBlastedGround() {
  // The range is 99 wide and 19 of it leaves stone, so roughly one blast in five does.
  return Random::Range(1.0F, 100.0F) <= kBlastedStoneRoll ? STONE_1 : DESTROYED;
}

}  // namespace Korvane::Gushmore
