#include "platform/links/desktop_links.h"

#include <algorithm>

#include "engine/base/log.h"

namespace Korvane::Gushmore {

bool DesktopLinks::Open(std::string_view url) {
  const bool knownScheme = url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:");
  const bool printable = std::ranges::all_of(url, [](unsigned char letter) { return letter >= ' '; });
  if (knownScheme && printable) return Launch(std::string(url));
  Log::Warning("Refusing to open a link that is not http, https or mailto");
  return false;
}

void DesktopLinks::OpenPage(ShippedPage page) {
  Launch(_pagesFolder / (page == ShippedPage::PrivacyPolicy ? "privacy-policy.html" : "terms-of-use.html"));
}

bool DesktopLinks::Launch(std::string target) {
  if (_launch({"xdg-open", std::move(target)})) return true;
  Log::Warning("Cannot open a link: xdg-open is not installed");
  return false;
}

}  // namespace Korvane::Gushmore
