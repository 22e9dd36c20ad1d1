#include "platform/links/link_settings.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "platform/http/url.h"

namespace Korvane::Gushmore {
namespace {

constexpr std::string_view kMailto = "mailto:";

// In any case, as the program that opens the link would take it.
bool StartsWithMailto(std::string_view value) {
  return value.size() >= kMailto.size() && ToLower(std::string(value.substr(0, kMailto.size()))) == kMailto;
}

// Taken once: a second one would stay in the link that is opened.
std::string_view WithoutMailto(std::string_view value) {
  return StartsWithMailto(value) ? value.substr(kMailto.size()) : value;
}

// Text, one "@" and text, with no space or control character, and no "mailto:" of its own.
bool IsMailAddress(std::string_view address) {
  const std::size_t at = address.find('@');
  const bool oneAt = at != 0 && at != std::string_view::npos && at + 1 < address.size() &&
                     address.find('@', at + 1) == std::string_view::npos;
  return oneAt && !StartsWithMailto(address) &&
         std::ranges::none_of(address, [](unsigned char letter) { return letter <= ' '; });
}

std::string UsableValue(const LinkSetting& setting, const std::string& value) {
  const std::string_view address = WithoutMailto(value);
  if (setting.kind == LinkKind::Mail) return IsMailAddress(address) ? std::string(address) : std::string();
  const bool isMailLink = address.size() < value.size() && IsMailAddress(address);
  return IsWebAddress(value) || isMailLink ? value : std::string();
}

}  // namespace

const LinkSetting& LinkSettingNamed(std::string_view name) {
  const auto* found = std::ranges::find(kLinkSettings, name, &LinkSetting::name);
  if (found == std::end(kLinkSettings)) throw std::invalid_argument(Format(R"(There is no link setting "{}")", name));
  return *found;
}

std::string UsableLink(const AppSettings& settings, std::string_view name) {
  return UsableValue(LinkSettingNamed(name), settings.Get(name));
}

void WarnOfUnusableLinks(const AppSettings& settings) {
  for (const LinkSetting& setting : kLinkSettings) {
    const std::string value = settings.Get(setting.name);
    if (value.empty() || !UsableValue(setting, value).empty()) continue;
    // A web address in place of a mail address may carry a password all the same.
    const std::string quoted = value.find("://") == std::string::npos ? Log::Quoted(value) : LoggedAddress(value);
    if (setting.kind == LinkKind::Mail) {
      Log::Warning(R"(The setting "{}" is {}, which is no mail address: it is left out as if empty)", setting.name,
                   quoted);
    } else {
      Log::Warning(R"(The setting "{}" is {}, which is no http or https link to a host, nor a mailto link to an )"
                   "address: it is left out as if empty",
                   setting.name, quoted);
    }
  }
}

}  // namespace Korvane::Gushmore
