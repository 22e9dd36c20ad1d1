/*
 * Keeps the list of games that can be promoted, and ties each to its picture in the picture store.
 * SaveTexture stores the downloaded bytes under a name made from the game's name; once that has
 * worked, UpdateData loads the sprite by the same name and lists the game. The lookups and the
 * random choice read only the list.
 */
#include "shop/cross_promo/in_game_ads_items_data.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/base/format.h"
#include "engine/base/random.h"
#include "engine/content/registry.h"
#include "platform/pictures/pictures.h"
#include "platform/platform.h"

namespace Korvane::Gushmore {
namespace {

// Far more than the button needs. A larger picture would cost a phone tens of megabytes of disk and memory each.
constexpr int kLargestPicture = 512;

constexpr const char* kPictureFolder = "AdsImages";
constexpr const char* kPicturePrefix = "AdsImage";

// The version is not part of the name, so all versions of a game's picture share one: "abc" gives
// "AdsImages/AdsImageabc".
std::string PictureName(const AdItem& game) { return Concat(kPictureFolder, "/", kPicturePrefix, game.gameName); }

// Any difference counts, so going back from version 3 to 2 also replaces the entry.
bool CheckNewVersion(const AdItem& current, const AdItem& offered) {
  return current.dataVersion != offered.dataVersion;
}

}  // namespace

GUSHMORE_DATA(InGameAdsItemsData);

void InGameAdsItem::Declare(Fields& fields) {
  fields("gameName", game.gameName)("gameIosName", game.gameIosName)("show", game.show);
  fields("dataVersion", game.dataVersion)("sprite", sprite);
  fields("appStoreURL", game.appStoreURL)("googlePlayURL", game.googlePlayURL);
}

const InGameAdsItem* InGameAdsItemsData::GetGameData(std::string_view gameName) const {
  const int index = GetIndex(gameName);
  // The pointer leads into the list, and may dangle once UpdateData adds a game.
  return index < 0 ? nullptr : &_adsItems.begin()[index];
}

int InGameAdsItemsData::GetIndex(std::string_view gameName) const {
  const auto found =
      std::ranges::find_if(_adsItems, [gameName](const InGameAdsItem& item) { return item.game.gameName == gameName; });
  return found == _adsItems.end() ? -1 : static_cast<int>(found - _adsItems.begin());
}

// Returns copies, which later changes to the list do not touch.
std::vector<InGameAdsItem> InGameAdsItemsData::GetActiveAdsData() const {
  std::vector<InGameAdsItem> active;
  std::ranges::copy_if(_adsItems, std::back_inserter(active), [](const InGameAdsItem& item) { return item.game.show; });
  return active;
}

std::optional<InGameAdsItem> InGameAdsItemsData::RandomActiveGameAdsData() const {
  const std::vector<InGameAdsItem> active = GetActiveAdsData();
  if (active.empty()) return std::nullopt;
  return Random::Pick(active);
}

// Derived from the same limit that SaveTexture hands to the store, so download and storage change
// together.
std::size_t InGameAdsItemsData::LargestPictureBytes() { return PictureStore::MaxEncodedBytes(kLargestPicture); }

void InGameAdsItemsData::SaveTexture(const AdItem& game, std::string picture, std::function<void(bool)> stored) {
  Platform::Pictures().Save(PictureName(game), std::move(picture), kLargestPicture, std::move(stored));
}

void InGameAdsItemsData::KeepPicturesOf(const std::vector<AdItem>& games) {
  std::vector<std::string> kept;
  // The folder is passed separately, but the rest must match PictureName, or pictures still in use
  // would not be among those kept.
  for (const AdItem& game : games) kept.push_back(kPicturePrefix + game.gameName);
  Platform::Pictures().KeepOnly(kPictureFolder, kept);
}

bool InGameAdsItemsData::UpdateData(const AdItem& game) {
  const int index = GetIndex(game.gameName);
  // An entry of the same version is left as it is, so its other fields change only along with the
  // version.
  if (index >= 0 && !CheckNewVersion(_adsItems.begin()[index].game, game)) return true;
  const InGameAdsItem item{game, Platform::Pictures().LoadSprite(PictureName(game))};
  // On failure the list is untouched, and an entry of another version stays on show.
  if (!item.sprite) return false;
  if (index >= 0) {
    _adsItems.begin()[index] = item;
  } else {
    _adsItems.push_back(item);
  }
  return true;
}

}  // namespace Korvane::Gushmore
