/*
 * Holds the fixed table of researches with their prices and finds rows in it by research, pump or
 * barrel. The table's order is also the order GetAll gives out, so moving a row changes how
 * researches of equal state are listed. References and spans point into static data and stay valid
 * for the whole run.
 */
#include "progression/research/researches_container.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/format.h"

namespace Korvane::Gushmore {
namespace {

using enum ResearchType;

// Exactly one of the two item fields is set in a row and the other is NONE; callers tell pumps
// from barrels by that.
constexpr Research Pump(ResearchType type, std::int64_t price, MachineType pump) {
  return {type, PriceType::LAB_CURRENCY, price, pump, HomeContainerType::NONE};
}

constexpr Research Barrel(ResearchType type, std::int64_t price, HomeContainerType barrel) {
  return {type, PriceType::LAB_CURRENCY, price, MachineType::NONE, barrel};
}

// clang-format off
constexpr Research kResearches[] = {
  Pump(PUMP_ACCELEROMETER, 30, MachineType::ACCELEROMETER),
  Barrel(BARREL_ACCELEROMETER, 20, HomeContainerType::ACCELEROMETER),
  Pump(PUMP_CLICK, 80, MachineType::CLICK),
  Barrel(BARREL_CLICK, 60, HomeContainerType::CLICK),
  Pump(PUMP_NORMAL_DOUBLE, 200, MachineType::NORMAL_DOUBLE),
  Barrel(BARREL_NORMAL_DOUBLE, 100, HomeContainerType::NORMAL_DOUBLE),
  Pump(PUMP_COWBOY, 400, MachineType::COWBOY),
  Barrel(BARREL_COWBOY, 300, HomeContainerType::COWBOY),
  Pump(PUMP_AUTO, 800, MachineType::AUTO),
  Barrel(BARREL_AUTO, 800, HomeContainerType::AUTO),
  Pump(PUMP_FINGER, 1000, MachineType::FINGER),
  Barrel(BARREL_FINGER, 1000, HomeContainerType::FINGER),
};
// clang-format on

template <class Key>
std::optional<Research> Find(Key key, Key Research::*field) {
  // The member pointer serves as the projection, so one search covers both item types.
  // MachineType::COWBOY finds PUMP_COWBOY at 400, while MachineType::NORMAL has no row and gives
  // an empty result.
  const auto* row = std::ranges::find(kResearches, key, field);
  return row == std::end(kResearches) ? std::nullopt : std::optional(*row);
}

}  // namespace

const Research& ResearchesContainer::Get(ResearchType type) {
  const auto* row = std::ranges::find(kResearches, type, &Research::type);
  if (row == std::end(kResearches)) throw std::out_of_range(Concat("There is no research ", type));
  return *row;
}

std::optional<Research> ResearchesContainer::Get(MachineType type) { return Find(type, &Research::machineType); }

std::optional<Research> ResearchesContainer::Get(HomeContainerType type) {
  return Find(type, &Research::homeContainerType);
}

std::span<const Research> ResearchesContainer::GetAll() { return kResearches; }

}  // namespace Korvane::Gushmore
