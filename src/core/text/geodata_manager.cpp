/*
 * Both conditions must hold, so an online device never counts, whatever its language.
 */
#include "core/text/geodata_manager.h"

#include "platform/platform.h"

namespace Korvane::Gushmore {

bool GeodataManager::IsChina() {
  const DeviceInfo& device = Platform::Device();
  return !device.IsInternetReachable() && device.SystemLanguage() == "zh";
}

}  // namespace Korvane::Gushmore
