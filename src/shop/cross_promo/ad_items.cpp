#include "shop/cross_promo/ad_items.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/base/log.h"

namespace Korvane::Gushmore {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AdItem, gameName, gameIosName, show, dataVersion, imageURL, appStoreURL,
                                                googlePlayURL)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AdItems, adItems)

namespace {

constexpr std::size_t kLongestName = 100;
constexpr std::size_t kMostGames = 64;
constexpr int kDeepestNesting = 16;

using Json = nlohmann::json;
using IntLimits = std::numeric_limits<int>;

// Converting a number past the range of int is undefined, or gives another version that may match a saved one.
bool FitsInt(const Json& value) {
  if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= IntLimits::max();
  if (value.is_number_integer()) {
    const auto number = value.get<std::int64_t>();
    return number >= IntLimits::min() && number <= IntLimits::max();
  }
  // Fractions are cut towards zero, as in any conversion.
  if (value.is_number_float()) {
    const double number = value.get<double>();
    return number > IntLimits::min() - 1.0 && number < IntLimits::max() + 1.0;
  }
  return true;
}

void DropEntriesOutOfRange(Json& feed) {
  const auto entries = feed.find("adItems");
  if (entries == feed.end() || !entries->is_array()) return;
  Json::array_t& list = entries->get_ref<Json::array_t&>();
  std::size_t position = 0;
  std::erase_if(list, [&position](const Json& entry) {
    ++position;
    if (!entry.is_object() || !entry.contains("dataVersion") || FitsInt(entry["dataVersion"])) return false;
    Log::Warning("Ignoring promoted game {} of the feed: its dataVersion {} is out of range", position,
                 entry["dataVersion"].dump());
    return true;
  });
}

bool IsLetter(char letter) { return letter >= 'a' && letter <= 'z'; }

bool IsWebLink(std::string_view url) { return url.starts_with("https://") || url.starts_with("http://"); }

}  // namespace

bool AdItem::IsSafe() const { return IsPlainName(gameName) && IsWebLink(imageURL) && IsWebLink(googlePlayURL); }

bool AdItem::IsPlainName(std::string_view name) {
  if (name.size() > kLongestName) return false;
  bool atPartStart = true;
  for (const char letter : name) {
    const bool mayFollow = letter == '.' || (letter >= '0' && letter <= '9');
    if (!IsLetter(letter) && (atPartStart || !mayFollow)) return false;
    atPartStart = letter == '.';
  }
  return !atPartStart;
}

std::optional<AdItems> AdItems::Parse(std::string_view json) {
  // Copying a value recurses, so endless nesting would overflow the stack. A null counts as a missing member.
  const auto keep = [](int depth, Json::parse_event_t event, const Json& value) {
    return depth < kDeepestNesting && !(event == Json::parse_event_t::value && value.is_null());
  };
  try {
    Json document = Json::parse(json, keep);
    if (document.is_object()) DropEntriesOutOfRange(document);
    auto feed = document.get<AdItems>();
    // Each entry costs a download, a file and a key of the saved game.
    if (feed.adItems.size() > kMostGames) feed.adItems.resize(kMostGames);
    return feed;
  } catch (const Json::exception&) {
    return std::nullopt;
  }
}

std::string AdItems::ToJson() const { return Json(*this).dump(4); }

}  // namespace Korvane::Gushmore
