/*
 * Opens the platform's cards and banner from templates and remembers which cards are still up. The
 * Show methods for cards go through Open, then attach the handler or texts that their kind needs.
 * CloseTopCard dismisses the newest card through the same Close that its buttons use.
 */
#include "platform/screens/template_screens.h"

#include <utility>

#include "engine/content/blueprint.h"
#include "engine/content/template.h"
#include "engine/scene/scenes.h"
#include "platform/screens/system_card.h"

namespace Korvane::Gushmore {
namespace {

Ref<Object> InstantiateLasting(const std::string& name) {
  const Ref<Object> object = Template("platform/" + name).Instantiate();
  Scenes::KeepAcrossScenes(object);
  return object;
}

const char* TemplateOf(SystemNotice notice) {
  switch (notice) {
    case SystemNotice::StoreUnavailable:
      return "store_unavailable";
    case SystemNotice::Achievements:
      return "achievements";
    case SystemNotice::Leaderboards:
      return "leaderboards";
    case SystemNotice::SignedOut:
      // Leaves the switch for the return below, which also serves a value without a case.
      break;
  }
  return "signed_out";
}

// Cards close themselves without telling `_cards`, so entries that pass this test are swept before
// the list is used.
bool IsGone(const Ref<SystemCard>& card) { return !card || !card->IsActive(); }

}  // namespace

void TemplateScreens::ShowRewardedCard(std::function<void(bool)> closed) {
  Open("rewarded_advert")->SetClosedHandler(std::move(closed));
}

void TemplateScreens::ShowInterstitialCard(std::function<void()> closed) {
  Open("interstitial_advert")->SetClosedHandler([closed = std::move(closed)](bool) { closed(); });
}

void TemplateScreens::SetBannerVisible(bool visible) {
  // Made on the first showing and kept from then on; hiding a banner that was never shown creates
  // nothing.
  if (visible && !_banner) _banner = InstantiateLasting("banner");
  if (_banner) _banner->SetActive(visible);
}

void TemplateScreens::ShowPurchase(const StoreProduct& product, std::function<void(bool)> closed) {
  const Ref<SystemCard> card = Open("sandbox_purchase");
  card->SetTexts(product.title, product.price);
  card->SetClosedHandler(std::move(closed));
}

void TemplateScreens::ShowNotice(SystemNotice notice) { Open(TemplateOf(notice)); }

// Both adverts take their posters in one turn.
void TemplateScreens::PrepareAdverts() {
  SystemCard::PrefetchNextPoster(Blueprint::OfTemplate("platform/rewarded_advert"));
}

bool TemplateScreens::CloseTopCard() {
  // Without this sweep, back() could be a card that has already closed.
  std::erase_if(_cards, IsGone);
  if (_cards.empty()) return false;
  // Counts as not completed: an advert was not watched, a purchase not confirmed.
  _cards.back()->Close(false);
  return true;
}

Ref<SystemCard> TemplateScreens::Open(const std::string& name) {
  std::erase_if(_cards, IsGone);
  const Ref<SystemCard> card = _cards.emplace_back(InstantiateLasting(name)->Get<SystemCard>());
  // Follows the instantiation, since the poster to prefetch is the one after the new card's own.
  SystemCard::PrefetchNextPoster(Blueprint::OfTemplate("platform/" + name));
  return card;
}

}  // namespace Korvane::Gushmore
