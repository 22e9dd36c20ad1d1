#pragma once

#include <string>

namespace Korvane::Gushmore {

/// A mailto link to our support, with a message that describes the player's device.
std::string SupportMailLink(const std::string& address);

}  // namespace Korvane::Gushmore
