/*
 * Builds the picture path and both text keys from the lower-cased enum name, so renaming a member
 * also means renaming its sprite and its terms.
 */
#include "extraction/upgrades/upgrade_info_setup.h"

#include "engine/base/strings.h"

namespace Korvane::Gushmore {
namespace {

UpgradeInfoSetup Named(const std::string& member) {
  const std::string name = ToLower(member);
  return {Sprite::Named("upgrades/" + name), "upgrade_" + name, "upgrade_" + name + "_desc"};
}

}  // namespace

UpgradeInfoSetup UpgradeInfoSetup::Of(LocationUpgradeType type) { return Named(EnumName(type)); }

UpgradeInfoSetup UpgradeInfoSetup::Of(MachineUpgradeType type) { return Named(EnumName(type)); }

}  // namespace Korvane::Gushmore
