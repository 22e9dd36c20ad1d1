/*
 * Joins the pack switcher to a card with the chosen pack's details. OpenCard flips the card up and
 * FillCard writes its texts when the flip ends; CloseCard flips it away and then hides it. Both go
 * through Flip, which keeps the card's current angle and scale in fields so that a flip can be
 * turned back halfway.
 */
#include "shop/vip/vip_packs_dialog.h"

#include <cmath>
#include <numbers>

#include "core/premium/prem_purchase_utils.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "shop/details/prem_bought_dialog.h"
#include "shop/vip/switcher_packs.h"
#include "ui/dialogs/oil_dialogs_container.h"

namespace Korvane::Gushmore {
namespace {

constexpr float kFlipSeconds = 0.25F;
// Both angles are whole turns, so the card always comes to rest facing the player. The first
// opening makes two turns from 0; closing goes from 720 to -360, which is three, and so does each
// later opening.
constexpr float kOpenDegrees = 720;
constexpr float kClosedDegrees = -360;
constexpr float kOpenScale = 1.11F;

}  // namespace

GUSHMORE_COMPONENT(VipPacksDialog);

void VipPacksDialog::Declare(Fields& fields) {
  fields("switcher", _switcher)("info", _info)("infoList", _infoList)("buy", _buy)("back", _back);
  fields("packTitle", _packTitle)("cost", _cost)("infoText", _infoText);
}

void VipPacksDialog::Start() {
  Dialog::Start();
  _info->OnClick.Add(this, &VipPacksDialog::OpenCard);
  _back->OnClick.Add(this, &VipPacksDialog::CloseCard);
  // Reads the pack at the moment of the tap, so it buys the one the switcher is on then.
  _buy->OnClick.Add(this, [this] { PremBoughtDialog::BuyFrom(*this, _switcher->Pack().kit); });
}

void VipPacksDialog::OpenCard() {
  _infoList->SetActive(true);
  // Stays off until FillCard has checked the pack, as the card may still carry the state of the
  // one shown before.
  _buy->SetInteractable(false);
  Flip(kOpenDegrees, kOpenScale).OnComplete(this, &VipPacksDialog::FillCard);
}

void VipPacksDialog::CloseCard() {
  // Hidden only at the end, or the shrinking would not be seen.
  Flip(kClosedDegrees, 0).OnComplete(this, [this] { _infoList->SetActive(false); });
}

void VipPacksDialog::FillCard() {
  using enum PremPurchaseType;
  const PackInfo& pack = _switcher->Pack();
  _packTitle->SetText(pack.title);
  _cost->SetText(pack.cost);
  _infoText->SetText(pack.info);
  // Asks about the kit together with the larger ones that include it: the start kit gives
  // START_KIT, PRO_KIT and VIP; the pro kit gives PRO_KIT and VIP. The repeated entries only fill
  // the list.
  _buy->SetInteractable(!PremPurchaseUtils::IsPurchased({pack.kit, pack.kit == START_KIT ? PRO_KIT : VIP, VIP}));
}

Tween VipPacksDialog::Flip(float toDegrees, float toScale) {
  // Captures the angle and scale as they are now, so a flip begun in the middle of another goes on
  // from there without a jump.
  const auto turn = [this, toDegrees, toScale, fromDegrees = _cardDegrees, fromScale = _cardScale](float share) {
    _cardDegrees = Lerp(fromDegrees, toDegrees, share);
    _cardScale = Lerp(fromScale, toScale, share);
    // Narrowing the width by the cosine makes a flat card seem to turn. On the first opening, a
    // share of 0.25 gives 180 degrees and a scale of 0.2775, so the width is -0.2775, a mirrored
    // card; at 720 degrees the cosine is 1 and both scales are 1.11.
    _infoList->SetScale({_cardScale * std::cos(_cardDegrees * std::numbers::pi_v<float> / 180), _cardScale});
  };
  // Two flips at once would both write the card's angle and scale.
  _flip.Kill();
  _flip = Tween::Value(0, 1, kFlipSeconds, {this, turn});
  return _flip;
}

Ref<VipPacksDialog> OilDialogsContainer::ShowVipPacksDialog() { return Open<VipPacksDialog>("dialogs/VIP_dialog"); }

}  // namespace Korvane::Gushmore
