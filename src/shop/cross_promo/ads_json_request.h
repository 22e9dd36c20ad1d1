#pragma once

#include <vector>

#include "core/boot/boot_service.h"
#include "shop/cross_promo/in_game_ads_items_data.h"

namespace Korvane::Gushmore {

struct HttpResponse;

/// Fetches the feed of our other games once a run, and the pictures that are new in it.
class AdsJSONRequest final : public BootService<AdsJSONRequest> {
 public:
  void Declare(Fields& fields) override { fields("shipped", _shipped); }

  const InGameAdsItemsData& Items() const { return _items; }

 private:
  void Setup() override;

  void OnFeed(const HttpResponse& response);
  /// Lists the game with the picture of an earlier run; false when there is none.
  bool RestoreStored(AdItem game);
  /// Removes the saved versions of the games that left the feed, as their pictures go.
  void ForgetVersionsOfAllBut(const std::vector<AdItem>& promoted);
  void DownloadPicture(const AdItem& game);
  void OnPictureStored(const AdItem& game, bool stored);

  Asset<InGameAdsItemsData> _shipped;
  InGameAdsItemsData _items;
};

}  // namespace Korvane::Gushmore
