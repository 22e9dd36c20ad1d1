/*
 * Passes links and the shipped pages to xdg-open through the launcher. Open checks a link against
 * the known schemes first, while OpenPage goes straight to Launch with a file path from the pages
 * folder.
 */
#include "platform/links/desktop_links.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace Korvane::Gushmore {
namespace {

constexpr std::array<std::string_view, 3> kSchemes = {"https://", "http://", "mailto:"};

// A scheme's case does not matter; the opening program may expect it in lower case.
std::string_view SchemeOf(std::string_view url) {
  for (const std::string_view scheme : kSchemes) {
    if (url.size() >= scheme.size() && ToLower(std::string(url.substr(0, scheme.size()))) == scheme) return scheme;
  }
  // Empty means that no known scheme matches, which CanOpen takes as a refusal.
  return {};
}

}  // namespace

bool DesktopLinks::CanOpen(std::string_view url) const {
  const bool printable = std::ranges::all_of(url, [](unsigned char letter) { return letter >= ' '; });
  return printable && !SchemeOf(url).empty();
}

bool DesktopLinks::Open(std::string_view url) {
  if (CanOpen(url)) {
    const std::string_view scheme = SchemeOf(url);
    return Launch(Concat(scheme, url.substr(scheme.size())));
  }
  Log::Warning("Refusing to open a link that is not http, https or mailto");
  return false;
}

void DesktopLinks::OpenPage(ShippedPage page) {
  Launch(_pagesFolder / (page == ShippedPage::PrivacyPolicy ? "privacy-policy.html" : "terms-of-use.html"));
}

bool DesktopLinks::Launch(std::string target) {
  // True means that xdg-open was started, not that the link was shown.
  if (_launch({"xdg-open", std::move(target)})) return true;
  Log::Warning("Cannot open a link: xdg-open is not installed");
  return false;
}

}  // namespace Korvane::Gushmore
