/*
 * Sells the end of a location's wait, or a cut in it, to the player. The container opens the
 * dialog and Setup fills it from the marker, wiring each button to the action the marker passed
 * in. The dialog takes the diamonds or plays the video itself, while those actions change the
 * location. Both buttons go dead when the countdown ends or the diamonds are paid.
 */
#include "core/adverts/ads_helper.h"
#include "core/boot/context.h"
#include "core/wallet/counter_manager.h"
#include "engine/text/text.h"
#include "locations/map/map_marker.h"
#include "locations/table/location_utils.h"
#include "ui/dialogs/dialog.h"
#include "ui/dialogs/oil_dialogs_container.h"
#include "ui/kit/price_button.h"

namespace Korvane::Gushmore {

/// Offers to end a location's timed unlock for diamonds, or to shorten it by a video.
class SkipLoadingDialog final : public Dialog {
 public:
  void Declare(Fields& fields) override {
    fields("videoButton", _videoButton)("diamondsButton", _diamondsButton)("countdown", _countdown);
    fields("speedUpText", _speedUpText)("picture", _picture)("cost", _cost);
  }

  void Setup(const Action& onDiamondsChoose, const Action& onVideoWatchChoose, int diamondsFactor,
             const MapMarker& marker) {
    const LocationType type = marker.Type();
    // Adds to the starting cost, so Setup must run once per dialog. With a starting cost of 1 and
    // 3 hours left the price is 4 diamonds.
    _cost += diamondsFactor;
    _diamondsButton->SetPrice(PriceType::DIAMONDS, _cost);
    _diamondsButton->GetButton().OnClick.Add(this, [this, onDiamondsChoose] { OnSellDiamond(onDiamondsChoose); });
    _videoButton->OnClick.Add(this, [this, onVideoWatchChoose] { OnWatchVideo(onVideoWatchChoose); });
    _speedUpText->SetTerm(type == LocationType::LABORATORY ? "case_storage_dialog_start" : "skip_waiting_ads");
    Title()->SetTerm(marker.GetObject()->Name());
    _picture->SetSprite(marker.Get<Image>()->GetSprite());
    _countdown->StartCountdown(LocationUtils::GetStartUnlockTime(type), LocationsContainer::Get(type).UnlockDuration());
    _countdown->OnCountdownFinish.Add(this, &SkipLoadingDialog::EndOffer);
  }

 private:
  static constexpr const char* kPlacement = "map_marker_skip";
  static constexpr int kRewindSpeed = 20;

  void OnWatchVideo(const Action& onVideoShown) {
    // Without a video ready the tap does nothing and the dialog stays as it is.
    if (!Context::AdsHelper().HasVideo()) return;
    // Bound to the scene, so that the video pays even if this dialog has been closed by then.
    const Action reward(&Dialogs(), [onVideoShown, countdown = _countdown] {
      onVideoShown();
      // Rewinds only the dialog's own display, which may be gone by now; the action before it has
      // already dealt with the location's wait.
      if (countdown) countdown->ChangeTime(-MapMarker::kVideoSkip, kRewindSpeed);
    });
    Context::AdsHelper().PlayVideo(reward, kPlacement);
  }

  void OnSellDiamond(const Action& onDiamondsSell) {
    // A balance equal to the cost is enough.
    if (Context::Wallet().GetCounterValue(CounterType::DIAMONDS) < _cost) {
      Dialogs().ShowNoDiamondsDialog(nullptr);
      return;
    }
    // Comes before the payment, so that a second tap cannot pay twice.
    EndOffer();
    Context::Wallet().AppendCounterValue(CounterType::DIAMONDS, -_cost, 0, kPlacement);
    onDiamondsSell();
  }

  /// Nothing may be paid for a wait that is over.
  void EndOffer() {
    _diamondsButton->GetButton().SetInteractable(false);
    _videoButton->SetInteractable(false);
  }

  Ref<Button> _videoButton;
  Ref<PriceButton> _diamondsButton;
  Ref<CountdownTimer> _countdown;
  Ref<Text> _speedUpText;
  Ref<Image> _picture;
  int _cost = 1;
};

GUSHMORE_COMPONENT(SkipLoadingDialog);

void OilDialogsContainer::ShowSkipLoadingDialog(Action onDiamondsChoose, Action onVideoWatchChoose, int diamondsFactor,
                                                const Ref<MapMarker>& marker) {
  // The lambda captures by reference, so it has to run before this function returns.
  Open<SkipLoadingDialog>("dialogs/skip_loading_dialog", [&](SkipLoadingDialog& dialog) {
    dialog.Setup(onDiamondsChoose, onVideoWatchChoose, diamondsFactor, *marker);
  });
}

}  // namespace Korvane::Gushmore
