/*
 * Reads the server addresses out of the settings and passes on only those that IsWebAddress
 * accepts. The warning uses the same test, so that what it reports is just what ServerAddress
 * leaves out.
 */
#include "platform/http/server_settings.h"

#include "engine/base/log.h"
#include "platform/http/url.h"

namespace Korvane::Gushmore {

std::string ServerAddress(const AppSettings& settings, std::string_view setting) {
  std::string address = settings.Get(setting);
  return IsWebAddress(address) ? address : std::string();
}

void WarnOfUnusableServers(const AppSettings& settings) {
  for (const std::string_view setting : kServerSettings) {
    const std::string value = settings.Get(setting);
    if (value.empty() || IsWebAddress(value)) continue;
    Log::Warning(R"(The setting "{}" is {}, which is no http or https address of a server: it is left out as if empty)",
                 setting, LoggedAddress(value));
  }
}

}  // namespace Korvane::Gushmore
