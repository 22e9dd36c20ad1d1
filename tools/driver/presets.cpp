/*
 * Keeps the named presets and applies them. Applying one first applies its base, recursively, and
 * then runs its own steps in the order they were added, so later steps can build on or replace
 * earlier results.
 */
#include "driver/presets.h"

#include <map>
#include <utility>

namespace Korvane::Gushmore {
namespace {

struct Preset {
  std::string base;
  std::vector<Presets::Step> steps;
};

// The table is created on first use, so constants in other source files can register steps during
// their initialisation, whatever order those files come in.
std::map<std::string, Preset>& All() {
  static std::map<std::string, Preset> presets{{"early", {}}, {"mid", {"early"}}, {"late", {"mid"}}};
  return presets;
}

}  // namespace

bool Presets::Add(const std::string& preset, Step step) {
  // An unknown name is created here with no base.
  All()[preset].steps.push_back(std::move(step));
  return true;
}

bool Presets::Extend(const std::string& preset, const std::string& base) {
  All()[preset].base = base;
  return true;
}

bool Presets::Exists(const std::string& preset) { return All().contains(preset); }

void Presets::Apply(const std::string& preset) {
  // Throws std::out_of_range for a name that was never registered.
  const auto& [base, steps] = All().at(preset);
  if (!base.empty()) Apply(base);
  for (const Step& step : steps) step();
}

}  // namespace Korvane::Gushmore
