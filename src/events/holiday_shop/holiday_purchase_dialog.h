#pragma once

#include <string>

#include "engine/text/text.h"
#include "engine/widgets/image.h"
#include "events/holiday_shop/holidays_prizes_setup.h"
#include "progression/equipment/custom_item_data.h"
#include "ui/dialogs/dialog.h"
#include "ui/kit/price_button.h"
#include "ui/timers/countdown_timer.h"

namespace Korvane::Gushmore {

/// Sells a holiday's pump and barrel for its currency, each once.
class HolidayPurchaseDialog final : public Dialog {
 public:
  /// The term that says where the currency is found; empty for a holiday without a shop.
  static std::string HolidayHelpKey(HolidayType holiday);

  void Declare(Fields& fields) override;

  /// Christmas or Halloween.
  void SetupType(HolidayType holiday);

 private:
  /// The card of one good.
  struct Good {
    void Declare(Fields& fields);

    Ref<Image> icon;
    Ref<Text> name;
    Ref<Text> firstFigure;
    Ref<Text> secondFigure;
  };

  void SetupGood(const Good& good, PriceButton& button, const CustomItemData& item, double firstFigure,
                 double secondFigure);
  void Refresh();
  void ShowPrice(PriceButton& button, const CustomItemData& item) const;
  bool IsCollected(const CustomItemData& item) const;
  void Buy(const CustomItemData& item);

  Good _machine;
  Good _container;
  Ref<PriceButton> ApplyMachineButton;
  Ref<PriceButton> ApplyContainerButton;
  Asset<HolidaysPrizesSetup> _setup;
  Ref<Image> _headerIcon;
  Ref<Image> _collectedIcon;
  Ref<Text> _holidayValueText;
  Ref<Text> _help;
  Ref<Text> _daysLeft;
  Ref<CountdownTimer> _timer;
  float _christmasIconY = 0;

  HolidayType _holidayType = HolidayType::NONE;
};

}  // namespace Korvane::Gushmore
