#pragma once

#include <string>
#include <string_view>

namespace Korvane::Gushmore {

/// Whether this is an http or https address on this very machine.
bool IsLoopbackUrl(const std::string& url);

/// Whether this is an address that the game can ask or a browser can open: http or https in any case, a host, and no
/// space or control character.
bool IsWebAddress(const std::string& url);

/// The address with one more query parameter, escaped. A malformed address comes back unchanged.
std::string WithQuery(const std::string& url, std::string_view name, std::string_view value);

/// An address for the log, quoted as `Log::Quoted` does: without the user, password, query and fragment that may
/// carry a secret. Takes any text, an address or not.
std::string LoggedAddress(std::string_view url);

}  // namespace Korvane::Gushmore
