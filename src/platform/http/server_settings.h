#pragma once

#include <string>
#include <string_view>

#include "platform/settings/settings.h"

namespace Korvane::Gushmore {

/// The settings that name a server the game asks.
inline constexpr std::string_view kServerSettings[] = {"time_server_url", "promo_feed_url", "remote_config_url"};

/// The address of a server setting, or empty when the game cannot ask it, which is then as if it were not set.
std::string ServerAddress(const AppSettings& settings, std::string_view setting);

/// Names each server setting whose address the game cannot ask.
void WarnOfUnusableServers(const AppSettings& settings);

}  // namespace Korvane::Gushmore
