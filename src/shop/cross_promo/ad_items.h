#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Korvane::Gushmore {

/// One of our other games, as the feed describes it.
struct AdItem {
  /// The package name without our prefix.
  std::string gameName;
  std::string gameIosName;
  bool show = false;
  int dataVersion = 0;
  std::string imageURL;
  std::string appStoreURL;
  std::string googlePlayURL;

  /// Whether an entry from outside may be used. Its name becomes a file's name and a key of the saved game, so it
  /// may hold only small letters, digits and dots: each of the game's own keys has a capital or an underscore.
  bool IsSafe() const;
  /// Small letters, digits and dots, as a safe entry's name is.
  static bool IsPlainName(std::string_view name);

  bool operator==(const AdItem&) const = default;
};

struct ParsedAdItems;

/// The feed of our other games.
struct AdItems {
  std::vector<AdItem> adItems;

  /// The first of the feed's usable entries, as many as the game shows; none when the text is no feed.
  static ParsedAdItems Parse(std::string_view json);
  /// Indented, ready to be served.
  std::string ToJson() const;
};

/// A feed, or what is wrong with the text, such as "the answer is not valid JSON (at byte 2)".
struct ParsedAdItems {
  std::optional<AdItems> feed;
  std::string problem;
};

}  // namespace Korvane::Gushmore
