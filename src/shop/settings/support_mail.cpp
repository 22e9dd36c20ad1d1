/*
 * Fills a mailto template with the address and the device's details, then encodes its spaces.
 */
#include "shop/settings/support_mail.h"

#include "engine/base/format.h"
#include "engine/base/preferences.h"
#include "engine/base/strings.h"
#include "platform/adverts/adverts.h"
#include "platform/device/device.h"
#include "platform/platform.h"

namespace Korvane::Gushmore {

std::string SupportMailLink(const std::string& address) {
  const DeviceInfo& device = Platform::Device();
  // Each %0D%0A is an encoded line break. The four at the start leave the player room to write
  // above the details.
  const std::string link = Format(
      "mailto:{0}?subject=Gushmore&body=%0D%0A%0D%0A%0D%0A%0D%0A Device: {1}, %0D%0A OS version: {2}, "
      "%0D%0A App version: {3}, %0D%0A Country: {4}, %0D%0A adid: {5}",
      address, device.Model(), device.OperatingSystem(), device.AppVersion(), Preferences::GetString("country_code"),
      Platform::Adverts().AdvertisingId());
  // Runs after the values are filled in, so that spaces inside them are encoded too: a model "A 7"
  // becomes "A%207".
  return ReplaceAll(link, " ", "%20");
}

}  // namespace Korvane::Gushmore
