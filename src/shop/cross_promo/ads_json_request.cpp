#include "shop/cross_promo/ads_json_request.h"

#include <string>
#include <utility>
#include <vector>

#include "core/boot/context.h"
#include "core/messaging/messenger.h"
#include "core/save/abstract_data_helper.h"
#include "engine/base/log.h"
#include "engine/content/registry.h"
#include "platform/device/device.h"
#include "platform/http/http.h"
#include "platform/platform.h"
#include "platform/settings/settings.h"

namespace Korvane::Gushmore {
namespace {

using ResponseHandler = Callback<const HttpResponse&>;

void LogFailedPicture(const AdItem& game, const std::string& why) {
  Log::Warning("[ Graphics loading ] error request [{0}, {1}]", game.imageURL, why);
}

bool IsThisGame(const AdItem& game) {
  const AppSettings& settings = Platform::Settings();
  return settings.Get("package_prefix") + game.gameName == settings.Get("package_name");
}

}  // namespace

GUSHMORE_COMPONENT(AdsJSONRequest);

void AdsJSONRequest::Setup() {
  _items = *_shipped;
  const std::string address = Platform::Settings().Get("promo_feed_url");
  if (!address.empty() && Platform::Device().IsInternetReachable())
    Platform::Http().Get(address, ResponseHandler(this, &AdsJSONRequest::OnFeed));
  OnComplete();
}

void AdsJSONRequest::OnFeed(const HttpResponse& response) {
  if (!response.Ok()) return Log::Warning("No promotion feed: {}", response.error);
  const auto feed = AdItems::Parse(response.body);
  if (!feed) return Log::Warning("Ignoring a promotion feed that cannot be read");

  const bool wasEmpty = _items.AdsItems().empty();
  std::vector<AdItem> promoted;
  for (const AdItem& game : feed->adItems) {
    if (IsThisGame(game)) continue;
    if (!game.IsSafe()) {
      Log::Warning("Ignoring a promoted game with an unusable name or link");
      continue;
    }
    promoted.push_back(game);
    const AbstractDataHelper& store = Context::DataHelper();
    // A save from the cloud brings the versions but not the pictures.
    const bool pictureIsLost = store.HasKey(game.gameName) && !RestoreStored(game);
    if (wasEmpty || pictureIsLost || store.GetLong(game.gameName) != game.dataVersion) DownloadPicture(game);
  }
  InGameAdsItemsData::KeepPicturesOf(promoted);
  Messenger::Broadcast(MessengerKeys::ADS_READY);
}

bool AdsJSONRequest::RestoreStored(AdItem game) {
  game.dataVersion = static_cast<int>(Context::DataHelper().GetLong(game.gameName));
  return _items.UpdateData(game);
}

void AdsJSONRequest::DownloadPicture(const AdItem& game) {
  const auto store = [this, game](HttpResponse response) {
    if (!response.Ok()) return LogFailedPicture(game, response.error);
    InGameAdsItemsData::SaveTexture(game, std::move(response.body),
                                    Callback<bool>(this, [this, game](bool stored) { OnPictureStored(game, stored); }));
  };
  Platform::Http().GetPicture(game.imageURL, InGameAdsItemsData::LargestPictureBytes(),
                              Callback<HttpResponse>(this, store));
}

void AdsJSONRequest::OnPictureStored(const AdItem& game, bool stored) {
  const bool hadNothingToShow = _items.GetActiveAdsData().empty();
  if (!stored || !_items.UpdateData(game)) return LogFailedPicture(game, "not a usable picture");
  Context::DataHelper().SetLong(game.gameName, game.dataVersion);
  // Otherwise the button would stay hidden until the next scene.
  if (hadNothingToShow) Messenger::Broadcast(MessengerKeys::ADS_READY);
}

}  // namespace Korvane::Gushmore
