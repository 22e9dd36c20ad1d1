#pragma once

#include <cstdint>
#include <vector>

#include "locations/scene/location_base.h"

namespace Korvane::Gushmore {

class Button;
class CashBox;

/// The bank's script: its windows, the bribe and the offers it brings, the diamond sale and money for a video.
class BankLocation final : public LocationBase {
 public:
  /// Pays for oil that the caller has already taken. Every sale ends here, in whatever scene.
  static void SellProduct(float rate, double count);

  void Declare(Fields& fields) override;
  void Init(const Ref<OilDialogsContainer>& dialogsContainer,
            const Ref<CommonLocationController>& locationController) override;

  /// Whether a hand follows the best rate from window to window.
  void SetHighRateHelper(bool active);
  /// Shows the hand at the window with the best rate; a tie goes to the last window.
  void GetHighestRate();

 private:
  void OpenWindows();
  void OnSellClicked(const Ref<CashBox>& cashBox, int rate);
  void ShowBribeConfirmation();
  Routine CheckShowWoman();
  void ShowBetterPriceWoman();
  void ShowBeterPriceSellDialog();
  void OfferMoneyForVideo();

  std::vector<Ref<CashBox>> _cashBoxes;
  /// One for each window.
  std::vector<Ref<Object>> _hands;
  Ref<Button> _sellDiamondsButton;
  Ref<Button> _bribeButton;
  Ref<Button> _moneyByAdsButton;
  std::int64_t _bribePrice = 30;
  float _minBetterPriceTime = 20;
  float _maxBetterPriceTime = 60;

  int _beterPrice = 0;
};

}  // namespace Korvane::Gushmore
