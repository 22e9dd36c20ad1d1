#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/data.h"
#include "engine/content/fields.h"
#include "engine/render/sprite.h"
#include "shop/cross_promo/ad_items.h"

namespace Korvane::Gushmore {

/// One of our other games, with its picture.
struct InGameAdsItem {
  AdItem game;
  Sprite sprite;

  void Declare(Fields& fields);
};

/// The games that can be promoted: those shipped, and in a running game also those of the feed.
class InGameAdsItemsData final : public DataAsset {
 public:
  void Declare(Fields& fields) override { fields("item", _adsItems); }

  const std::vector<InGameAdsItem>& AdsItems() const { return _adsItems; }
  /// Null when there is no such game.
  const InGameAdsItem* GetGameData(std::string_view gameName) const;
  /// -1 when there is no such game.
  int GetIndex(std::string_view gameName) const;
  std::vector<InGameAdsItem> GetActiveAdsData() const;
  std::optional<InGameAdsItem> RandomActiveGameAdsData() const;

  /// The most that the download of a game's picture may take.
  static std::size_t LargestPictureBytes();
  /// Stores a downloaded picture for the game, and tells `stored` in a later frame whether that worked.
  static void SaveTexture(const AdItem& game, std::string picture, std::function<void(bool)> stored);
  /// Removes the stored pictures of every game but these, so that a feed that keeps changing cannot fill the disk.
  static void KeepPicturesOf(const std::vector<AdItem>& games);
  /// Lists the game with the picture stored for it, in place of an entry of another version. False when there is no
  /// picture.
  bool UpdateData(const AdItem& game);

 private:
  std::vector<InGameAdsItem> _adsItems;
};

}  // namespace Korvane::Gushmore
