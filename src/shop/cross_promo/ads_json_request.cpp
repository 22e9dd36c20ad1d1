#include "shop/cross_promo/ads_json_request.h"

#include <algorithm>
#include <cstddef>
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
#include "platform/http/server_settings.h"
#include "platform/http/url.h"
#include "platform/platform.h"
#include "platform/settings/settings.h"

namespace Korvane::Gushmore {
namespace {

using ResponseHandler = Callback<const HttpResponse&>;

constexpr const char* kFeedSetting = "promo_feed_url";

// The most games that are used, at 4 KiB each: an entry with the longest name and a content network's signed links
// holds about one. Reading a feed of megabytes would hold a frame up.
constexpr std::size_t kLargestFeed = 256 << 10;

void LogFailedPicture(const AdItem& game, const std::string& why) {
  Log::Warning("The picture of promoted game {} from {} is not stored: {}", Log::Quoted(game.gameName),
               LoggedAddress(game.imageURL), why);
}

bool IsThisGame(const AdItem& game) {
  const AppSettings& settings = Platform::Settings();
  return settings.Get("package_prefix") + game.gameName == settings.Get("package_name");
}

}  // namespace

GUSHMORE_COMPONENT(AdsJSONRequest);

void AdsJSONRequest::Setup() {
  _items = *_shipped;
  const std::string address = ServerAddress(Platform::Settings(), kFeedSetting);
  if (!address.empty() && Platform::Device().IsInternetReachable())
    Platform::Http().Get(address, kLargestFeed, ResponseHandler(this, &AdsJSONRequest::OnFeed));
  OnComplete();
}

void AdsJSONRequest::OnFeed(const HttpResponse& response) {
  if (response.tooLarge) {
    return Log::Warning(
        "No promotion feed from {}: the answer holds more than {} bytes, and a real one is far below that",
        kFeedSetting, kLargestFeed);
  }
  if (!response.Ok()) return Log::Warning("No promotion feed from {}: {}", kFeedSetting, response.error);
  const auto [feed, problem] = AdItems::Parse(response.body);
  if (!feed) return Log::Warning("No promotion feed from {}: {}", kFeedSetting, problem);

  const bool wasEmpty = _items.AdsItems().empty();
  std::vector<AdItem> promoted;
  for (const AdItem& game : feed->adItems) {
    if (IsThisGame(game)) continue;
    promoted.push_back(game);
    const AbstractDataHelper& store = Context::DataHelper();
    // A save from the cloud brings the versions but not the pictures.
    const bool pictureIsLost = store.HasKey(game.gameName) && !RestoreStored(game);
    if (wasEmpty || pictureIsLost || store.GetLong(game.gameName) != game.dataVersion) DownloadPicture(game);
  }
  InGameAdsItemsData::KeepPicturesOf(promoted);
  ForgetVersionsOfAllBut(promoted);
  Messenger::Broadcast(MessengerKeys::ADS_READY);
}

bool AdsJSONRequest::RestoreStored(AdItem game) {
  game.dataVersion = static_cast<int>(Context::DataHelper().GetLong(game.gameName));
  return _items.UpdateData(game);
}

// Names of the feed are plain, and no key of the game's own is, so these keys are all the versions of pictures.
void AdsJSONRequest::ForgetVersionsOfAllBut(const std::vector<AdItem>& promoted) {
  AbstractDataHelper& store = Context::DataHelper();
  for (const SaveRecord& row : store.GetData()) {
    const bool isPromoted =
        std::ranges::any_of(promoted, [&row](const AdItem& game) { return game.gameName == row.prefName; });
    if (row.table == SaveTable::HashedLong && AdItem::IsPlainName(row.prefName) && !isPromoted) store.Delete(row);
  }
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
