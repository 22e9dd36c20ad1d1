/*
 * Draws one research as a row: its titles, then a ready description or a list of multipliers, then
 * the price, countdown or tick that fits its state. Setup stores the research and ends in
 * UpdateState, which asks ResearchUtils for the state instead of keeping its own copy. A click on
 * the buy button goes out through the stored callback, while the end of the countdown is handled
 * here: it marks the research completed and redraws. The row is also the adapter of its inner list
 * and feeds it from _characteristicItems.
 */
#include "progression/research/research_item_view.h"

#include <cmath>
#include <utility>

#include "core/boot/context.h"
#include "core/wallet/counter_manager.h"
#include "engine/base/log.h"
#include "engine/content/registry.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "extraction/containers/home_containers_container.h"
#include "extraction/machines/machines_container.h"
#include "progression/equipment/effect_line.h"
#include "progression/research/research_characteristic_item_view.h"
#include "progression/research/research_info_setups.h"
#include "progression/research/research_utils.h"
#include "ui/dialogs/oil_dialogs_container.h"
#include "ui/kit/price_button.h"
#include "ui/lists/simple_list_view.h"
#include "ui/timers/countdown_timer.h"

namespace Korvane::Gushmore {

namespace {

// How far a multiplier must be from 1 to count as an effect; an exact comparison would let
// rounding noise from the products and quotients through.
constexpr double kSmallestEffect = 0.0001;
constexpr float kLockedToastSeconds = 3;

}  // namespace

GUSHMORE_COMPONENT(ResearchItemView);

void ResearchItemView::Declare(Fields& fields) {
  fields("title", _titleText)("preview", _previewImage)("drawingBG", _drawingBG)("type", _typeText);
  fields("description", _description)("characteristics", _characteristicsListView)("lockedView", _lockedView);
  fields("buyButton", _buyButton)("priceText", _priceText)("priceColor", _priceColor)("noMoneyColor", _noMoneyColor);
  fields("countdownView", _countdownView)("countdownTimer", _countdownTimer)("completedView", _completedView);
}

// Handlers are attached here and not in Setup, because Setup runs again whenever the row is given
// a research and would add another handler each time.
void ResearchItemView::Awake() {
  _countdownTimer->OnCountdownFinish.Add(this, &ResearchItemView::SetMachineOwned);
  _buyButton->GetButton().OnClick.Add(this, [this] {
    _onResearchStartClicked(_research);
    UpdateState();
  });
  _lockedView->OnClick.Add(
      this, [] { Dialogs().ShowToast("laboratory_drawing_warning", "block", nullptr, kLockedToastSeconds); });
  _characteristicsListView->SetAdapter(this);
}

void ResearchItemView::Setup(const Research& research, Callback<Research> onResearchStartClicked) {
  _research = research;
  _onResearchStartClicked = std::move(onResearchStartClicked);
  const ResearchInfoSetup& setup = ResearchInfoSetups::Shipped().Get(research.type);
  _titleText->SetTerm(setup.nameKey);
  _typeText->SetTerm(research.machineType != MachineType::NONE ? "item_pump" : "item_barrel");

  // The sprite alone decides which of the two blocks is visible; the multipliers are not worked
  // out for a described research.
  const bool isDescribed = static_cast<bool>(setup.descriptionSprite);
  _description->SetActive(isDescribed);
  _characteristicsListView->SetActive(!isDescribed);
  if (isDescribed) {
    _description->Setup(setup.descriptionSprite, setup.descriptionKey);
  } else {
    ListCharacteristics();
  }
  UpdateState();
  Log::Info("{}(from setup)", ResearchUtils::GetAndUpdateState(research.type));
}

void ResearchItemView::ListCharacteristics() {
  const ResearchInfoSetups& icons = ResearchInfoSetups::Shipped();
  const auto add = [this](const Sprite& icon, const char* titleKey, double factor) {
    if (std::abs(factor - 1) > kSmallestEffect) _characteristicItems.push_back({icon, titleKey, factor});
  };

  // The row may have shown another research before, whose entries would otherwise stay at the top
  // of the list.
  _characteristicItems.clear();
  if (_research.machineType != MachineType::NONE) {
    const Machine& pump = MachinesContainer::Get(_research.machineType);
    const double normalBound = MachinesContainer::Get(MachineType::NORMAL).diamondMaxRandom;
    // Both multipliers act together, so 1.5 and 2 are shown as one factor of 3, while 2 and 0.5
    // cancel out to 1 and add no line.
    add(icons.machineExtractionIcon, "item_extraction", pump.extractionMultiplier * pump.dropMultiplier);
    // The quotient is turned round because a smaller bound is the better one: 100 for the normal
    // pump against 50 here gives a factor of 2.
    add(icons.machineDiamondChanceIcon, "item_chance", normalBound / pump.diamondMaxRandom);
  } else {
    const HomeContainer& barrel = HomeContainersContainer::Get(_research.homeContainerType);
    add(icons.containerVolumeIcon, "item_volume", barrel.volumeMultiplier);
    if (barrel.rubyMultiplier >= 1) {
      add(icons.machineDiamondChanceIcon, "item_chance", barrel.rubyMultiplier);
    } else {
      add(icons.containerExtractionIcon, "item_speed", barrel.extractionMultiplier);
    }
  }
  _characteristicsListView->OnItemsChanged();
}

void ResearchItemView::SetupView(int position, const Ref<Object>& row) {
  const CharacteristicItemSetup& item = _characteristicItems.at(position);
  row->Get<ResearchCharacteristicItemView>()->Setup(item.icon, item.titleKey, item.value);
}

void ResearchItemView::UpdateState() {
  using enum ResearchState;
  const ResearchState state = ResearchUtils::GetAndUpdateState(_research.type);
  const ResearchInfoSetup& setup = ResearchInfoSetups::Shipped().Get(_research.type);
  _lockedView->SetActive(state == BLOCKED);
  _buyButton->SetActive(state == UNLOCKED);
  _countdownView->SetActive(state == IN_RESEARCH);
  _completedView->SetActive(state == COMPLETED);
  _drawingBG->SetActive(state != COMPLETED);
  _previewImage->SetSprite(state == COMPLETED ? setup.completedSprite : setup.sprite);

  // UpdateState runs repeatedly on the same row, so a countdown left from an earlier call is
  // stopped before the state decides whether a new one starts.
  _countdownTimer->StopCountdown();
  if (state == UNLOCKED) ShowPrice();
  if (state != IN_RESEARCH) return;
  Log::Info("[ResearchItemView] research duration : {}", ResearchUtils::kDuration);
  _countdownTimer->StartCountdown(ResearchUtils::GetResearchStartTime(_research.type), ResearchUtils::kDuration);
}

void ResearchItemView::ShowPrice() {
  const auto price = static_cast<double>(_research.price);
  // A price in diamonds leaves the button pressable even when the player is short, since the
  // dialog checks the balance after the click. Otherwise the balance must reach the price: at 200,
  // a balance of 199 disables the button and 200 enables it.
  const bool canPress = _research.priceType == PriceType::DIAMONDS ||
                        Context::Wallet().GetCounterValue(CounterType::LABORATORY_VALUES) >= price;
  _buyButton->SetPrice(_research.priceType, price);
  _buyButton->GetButton().SetInteractable(canPress);
  _priceText->SetColor(canPress ? _priceColor : _noMoneyColor);
}

void ResearchItemView::SetMachineOwned() {
  // Ownership comes first: listeners to the completion message then already read COMPLETED,
  // although the start time is still saved. Clearing the start first would make the research look
  // UNLOCKED in between.
  ResearchUtils::SetCompleted(_research.type, true);
  ResearchUtils::ResetResearchStartTime(_research.type);
  UpdateState();
}

// Any later UpdateState starts the countdown again from the saved start, which drops this
// shortening.
void ResearchItemView::Decrease10Min() { _countdownTimer->AppendTicks(-10 * kTicksPerMinute); }

}  // namespace Korvane::Gushmore
