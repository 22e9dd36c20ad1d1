#pragma once

#include <string_view>

namespace Korvane::Gushmore {

enum class ShippedPage { PrivacyPolicy, TermsOfUse };

/// Hands links to the player's browser or mail program.
class LinkOpener {
 public:
  virtual ~LinkOpener() = default;

  /// Whether `Open` takes the link: http, https or mailto in any case, and no control character.
  virtual bool CanOpen(std::string_view url) const = 0;
  /// Opens an http, https or mailto link; refuses anything else and returns false.
  virtual bool Open(std::string_view url) = 0;
  virtual void OpenPage(ShippedPage page) = 0;
};

}  // namespace Korvane::Gushmore
