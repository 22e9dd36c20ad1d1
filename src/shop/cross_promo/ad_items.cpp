/*
 * Turns the text of the promotion feed into a list of usable games, and such a list back into
 * JSON. Parse first checks the kind of each entry's members, where a single misfit rejects the
 * whole text with a reason. Then it converts the entries one by one, skipping those with an
 * unusable version, name or link, until the list is full. The result holds either a feed or a
 * problem.
 */
#include "shop/cross_promo/ad_items.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "platform/settings/json_keys.h"

namespace Korvane::Gushmore {

// The listed names are also the JSON keys. A missing member keeps its default from the struct, but
// one of the wrong kind makes the conversion throw, which is why WhyUnreadable runs first. The
// macros stand in the types' own namespace so that the library can find the functions they define.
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
  // This test comes first because the library counts unsigned values as integers too, and reading
  // a huge one as signed would wrap.
  if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= IntLimits::max();
  if (value.is_number_integer()) {
    const auto number = value.get<std::int64_t>();
    return number >= IntLimits::min() && number <= IntLimits::max();
  }
  // Fractions are cut towards zero, as in any conversion.
  if (value.is_number_float()) {
    const double number = value.get<double>();
    // The bounds lie one outside the range because the fraction is cut off: 2147483647.9 becomes
    // 2147483647 and fits, 2147483648.0 does not.
    return number > IntLimits::min() - 1.0 && number < IntLimits::max() + 1.0;
  }
  return true;
}

/// A member of an entry, and the kind of value that it takes.
struct Member {
  const char* name;
  bool (Json::*holds)() const noexcept;
  const char* wanted;
};

// Keep this in step with the members listed for AdItem above. One that is left out here would
// reach the conversion unchecked, and its exception would leave Parse.
constexpr Member kMembers[] = {
    {"gameName", &Json::is_string, "a text in quotes"},
    {"gameIosName", &Json::is_string, "a text in quotes"},
    {"show", &Json::is_boolean, "true or false"},
    {"dataVersion", &Json::is_number, "a number"},
    {"imageURL", &Json::is_string, "a text in quotes"},
    {"appStoreURL", &Json::is_string, "a text in quotes"},
    {"googlePlayURL", &Json::is_string, "a text in quotes"},
};

// Gives the reason for the first misfit, or nothing when the entry can be converted. Absent
// members are accepted. The position counts from 1.
std::optional<std::string> WhyUnreadable(const Json& entry, std::size_t position) {
  if (!entry.is_object()) {
    return Format("the answer's game {} is {}, not a JSON object", position, KindOfJson(entry.type_name()));
  }
  for (const Member& member : kMembers) {
    const auto value = entry.find(member.name);
    if (value != entry.end() && !((*value).*member.holds)()) {
      return Format(R"(in the answer's game {}, "{}" is {}, not {})", position, member.name,
                    KindOfJson(value->type_name()), member.wanted);
    }
  }
  return std::nullopt;
}

bool IsLetter(char letter) { return letter >= 'a' && letter <= 'z'; }

bool IsWebLink(std::string_view url) { return url.starts_with("https://") || url.starts_with("http://"); }

}  // namespace

// A missing member is an empty string, which fails each of these tests, so an entry without a name
// or one of these links is refused.
bool AdItem::IsSafe() const { return IsPlainName(gameName) && IsWebLink(imageURL) && IsWebLink(googlePlayURL); }

// A name is made of parts divided by dots, each starting with a letter: "ab1.c" passes, while
// "1ab", "a..b" and "a." do not.
bool AdItem::IsPlainName(std::string_view name) {
  if (name.size() > kLongestName) return false;
  bool atPartStart = true;
  for (const char letter : name) {
    const bool mayFollow = letter == '.' || (letter >= '0' && letter <= '9');
    if (!IsLetter(letter) && (atPartStart || !mayFollow)) return false;
    atPartStart = letter == '.';
  }
  // Still being at the start of a part means that the name is empty or ends in a dot.
  return !atPartStart;
}

ParsedAdItems AdItems::Parse(std::string_view json) {
  // Copying a value recurses, so endless nesting would overflow the stack. A null counts as a missing member.
  const auto keep = [](int depth, Json::parse_event_t event, const Json& value) {
    // The document has depth 0, the list 1, an entry 2 and its members 3, so a proper feed stays
    // far from the limit. A null in the list is dropped too, and does not count in the positions.
    return depth < kDeepestNesting && !(depth > 0 && event == Json::parse_event_t::value && value.is_null());
  };
  Json document;
  try {
    document = Json::parse(json, keep);
  } catch (const Json::parse_error& error) {
    return {std::nullopt, Format("the answer is not valid JSON (at byte {})", error.byte)};
  } catch (const Json::exception&) {
    return {std::nullopt, "the answer holds a number out of range"};
  }
  if (!document.is_object()) {
    return {std::nullopt, Format("the answer is {}, not a JSON object", KindOfJson(document.type_name()))};
  }
  const auto entries = document.find("adItems");
  // An object without the list is a valid feed with no games, not a problem.
  if (entries == document.end()) return {AdItems{}, {}};
  if (!entries->is_array()) {
    return {std::nullopt, Format(R"(the answer's "adItems" is {}, not a list)", KindOfJson(entries->type_name()))};
  }
  // All entries are checked before one is converted, even those past the limit on games.
  std::size_t position = 0;
  for (const Json& entry : *entries) {
    ++position;
    if (auto why = WhyUnreadable(entry, position)) return {std::nullopt, std::move(*why)};
  }

  AdItems feed;
  position = 0;
  for (const Json& entry : *entries) {
    // Skipped entries count here, so that a warning names the place in the answer, but they do not
    // use up the limit.
    ++position;
    // Each entry costs a download, a file and a key of the saved game.
    if (feed.adItems.size() == kMostGames) break;
    // The key must be known to exist, since indexing a constant JSON object by an absent key is
    // undefined.
    if (entry.contains("dataVersion") && !FitsInt(entry["dataVersion"])) {
      Log::Warning("Ignoring promoted game {} of the feed: its dataVersion {} is out of range", position,
                   entry["dataVersion"].dump());
      continue;
    }
    auto game = entry.get<AdItem>();
    if (!game.IsSafe()) {
      Log::Warning("Ignoring promoted game {} of the feed: its name or a link is unusable", position);
      continue;
    }
    feed.adItems.push_back(std::move(game));
  }
  return {std::move(feed), {}};
}

// The strings must be valid UTF-8, or dump throws.
std::string AdItems::ToJson() const { return Json(*this).dump(4); }

}  // namespace Korvane::Gushmore
