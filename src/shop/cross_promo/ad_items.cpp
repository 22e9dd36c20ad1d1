#include "shop/cross_promo/ad_items.h"

#include <algorithm>
#include <cstddef>
#include <nlohmann/json.hpp>

namespace Korvane::Gushmore {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AdItem, gameName, gameIosName, show, dataVersion, imageURL, appStoreURL,
                                                googlePlayURL)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AdItems, adItems)

namespace {

constexpr std::size_t kLongestName = 100;
constexpr std::size_t kMostGames = 64;
constexpr int kDeepestNesting = 16;

bool IsLetter(char letter) { return letter >= 'a' && letter <= 'z'; }

bool IsPlainPackageName(std::string_view name) {
  if (name.size() > kLongestName) return false;
  bool atPartStart = true;
  for (const char letter : name) {
    const bool mayFollow = letter == '.' || (letter >= '0' && letter <= '9');
    if (!IsLetter(letter) && (atPartStart || !mayFollow)) return false;
    atPartStart = letter == '.';
  }
  return !atPartStart;
}

bool IsWebLink(std::string_view url) { return url.starts_with("https://") || url.starts_with("http://"); }

}  // namespace

bool AdItem::IsSafe() const { return IsPlainPackageName(gameName) && IsWebLink(imageURL) && IsWebLink(googlePlayURL); }

std::optional<AdItems> AdItems::Parse(std::string_view json) {
  // Copying a value recurses, so endless nesting would overflow the stack. A null counts as a missing member.
  const auto keep = [](int depth, nlohmann::json::parse_event_t event, const nlohmann::json& value) {
    return depth < kDeepestNesting && !(event == nlohmann::json::parse_event_t::value && value.is_null());
  };
  try {
    auto feed = nlohmann::json::parse(json, keep).get<AdItems>();
    // Each entry costs a download, a file and a key of the saved game.
    if (feed.adItems.size() > kMostGames) feed.adItems.resize(kMostGames);
    return feed;
  } catch (const nlohmann::json::exception&) {
    return std::nullopt;
  }
}

std::string AdItems::ToJson() const { return nlohmann::json(*this).dump(4); }

}  // namespace Korvane::Gushmore
