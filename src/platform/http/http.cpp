/*
 * Looks up response headers and converts the server's date from Unix seconds to the engine's
 * ticks.
 */
#include "platform/http/http.h"

#include <curl/curl.h>

#include <ctime>

#include "engine/base/clock.h"
#include "engine/base/strings.h"

namespace Korvane::Gushmore {

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
  // Only the requested name is lowered here, so the map's keys must already be lower-case.
  const auto found = headers.find(ToLower(std::string(name)));
  return found == headers.end() ? std::nullopt : std::optional(found->second);
}

std::optional<std::int64_t> HttpResponse::Date() const {
  constexpr std::time_t kYear10000 = 253'402'300'800;
  const std::time_t seconds = curl_getdate(Header("date").value_or("").c_str(), nullptr);
  // curl_getdate returns -1 for a date it cannot parse.
  if (seconds < 0 || seconds >= kYear10000) return std::nullopt;
  return kUnixEpochTicks + seconds * kTicksPerSecond;
}

}  // namespace Korvane::Gushmore
