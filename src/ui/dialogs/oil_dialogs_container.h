/*
 * Gives callers one object through which to open dialogs by purpose, adding named show operations
 * to the layers, toast and progress overlay inherited from `DialogsContainer`. The dialog classes
 * are only declared here, so code that includes this header does not depend on their definitions.
 * The container registers itself in `Awake`, after which `Dialogs()` finds it and callers need no
 * reference of their own. Operations that return a `Ref` let the caller go on working with the
 * dialog, while those that return nothing give no handle to it.
 */
#pragma once

#include <variant>
#include <vector>

#include "engine/render/sprite.h"
#include "ui/dialogs/beautiful_three_button_dialog_style.h"
#include "ui/dialogs/dialogs_container.h"

namespace Korvane::Gushmore {

// A declaration is enough for these classes, as the operations below only pass or return `Ref`s to
// them. A caller that uses a member of the returned dialog must include that dialog's own header.
class BeautifulThreeButtonDialog;
class ChestOpenDialog;
class ChestsDialog;
class CollectOilDialog;
class CompleteContractDialog;
class ConstructorCompensationDialog;
class ConstructorDialog;
class CustomItemsDialog;
class DebugDialog;
class ExistingItemWarningDialog;
class ForgeDialog;
class HolidayPurchaseDialog;
class IslandRentDialog;
class ItemDialog;
class MapMarker;
class MinePremShopDialog;
class MiniPumpController;
class NoDiamondsDialog;
class NoRubiesDialog;
class NotificationDialog;
class PremInfoDialog;
class PremShopKitDialog;
class ProgressResetDialog;
class RateDialog;
class SellOilDialog;
class SettingsDialog;
class StatisticsDialog;
class TaskDialog;
class TasksListDialog;
class UpgradesListDialog;
class VipPacksDialog;
// These structs are used only by reference or through a pointer, so their layout is not needed
// here. A by-value parameter would force every caller to include the definition.
struct LocationInfoSetup;
struct LocationUpgrade;
struct MachineUpgrade;
struct PremPurchase;
// The fixed underlying type lets these enums be passed by value, and stored in vectors, without
// their enumerators. Each definition must name the same underlying type, or the compiler rejects
// the redeclaration. Callers that name an enumerator need the header that defines it.
enum class ChestType : int;
enum class ContainerType : int;
enum class HolidayType : int;
enum class HomeContainerType : int;
enum class LocationType : int;
enum class MachineType : int;
enum class MakeBetDialogPlace : int;
enum class PremKitType : int;
enum class PremPurchaseType : int;
enum class ShopPageType : int;
enum class UpgradeType : int;

/// An entry of one of the two upgrade catalogues.
using UpgradeRow = std::variant<const LocationUpgrade*, const MachineUpgrade*>;

/// The catalogue of the game's dialogs. Each show operation is defined beside the dialog that it opens.
class OilDialogsContainer final : public DialogsContainer {
 public:
  using Style = BeautifulThreeButtonDialogStyle;
  // Public, so that callers can name it when they must fill in the argument to reach a later one.
  // To give `onNegative` in the form without a picture, write `0, OilDialogsContainer::kValueSize,
  // onNegative` after the positive action.
  static constexpr float kValueSize = 55;
  // The message size for each form that passes a number; only the form without a picture lets a
  // caller replace it.
  static constexpr float kMessageSize = 18;

  /// True while anything stands on the dialogs' or the tutor's layer, a toast included.
  bool IsDialogActive() const;

  // Styled confirmations; an empty `titleIcon` leaves the picture to the style
  Ref<BeautifulThreeButtonDialog> ShowBeautifulTwoButtonsDialog(Style style, const Sprite& titleIcon,
                                                                const DialogText& title, const DialogText& message,
                                                                std::int64_t value, Action onPositive,
                                                                Action onNegative = nullptr);
  // Differs from the form above only in the type of the value: an integer picks the number, a
  // string or a string literal picks this one. Text that is already formatted, such as "5/10",
  // belongs here.
  Ref<BeautifulThreeButtonDialog> ShowBeautifulTwoButtonsDialog(Style style, const Sprite& titleIcon,
                                                                const DialogText& title, const DialogText& message,
                                                                const std::string& valueText, Action onPositive,
                                                                Action onNegative = nullptr);
  // The positive action comes before the value here, unlike in the forms with a picture, so that
  // everything after it can be left out. Because the defaults are positional, a different
  // `messageSize` also needs the value, its size and `onNegative` written out.
  Ref<BeautifulThreeButtonDialog> ShowBeautifulTwoButtonsDialog(Style style, const DialogText& title,
                                                                const DialogText& message, Action onPositive,
                                                                std::int64_t value = 0, float valueSize = kValueSize,
                                                                Action onNegative = nullptr,
                                                                float messageSize = kMessageSize);
  // None of the parameters has a default, so a caller must decide on both flags. `isNeutralActive`
  // governs whether the neutral button is enabled, `isAds` whether it is set as an ads button.
  Ref<BeautifulThreeButtonDialog> ShowBeautifulOneButtonDialog(Style style, const Sprite& titleIcon,
                                                               const DialogText& title, const DialogText& message,
                                                               std::int64_t value, Action onAds, bool isAds,
                                                               bool isNeutralActive);
  // Told apart from the form above by its number of arguments, six against eight, as well as by
  // the text in place of the number.
  Ref<BeautifulThreeButtonDialog> ShowBeautifulOneButtonDialog(Style style, const Sprite& titleIcon,
                                                               const DialogText& title, const DialogText& message,
                                                               const std::string& valueText, Action onOk);

  // Shortfalls
  void ShowNoMoneyDialog(double moneyLeft, Action onPositive, Action onNegative);
  Ref<NoDiamondsDialog> ShowNoDiamondsDialog(Action onPositive);
  // Takes an amount besides the action, unlike the diamonds form above, so the two calls cannot be
  // swapped by name alone.
  Ref<NoRubiesDialog> ShowNoRubiesDialog(double diamonds, Action onPositive);
  void ShowNoChipsDialog(double chips, Action onPositive, Action onNegative);
  void ShowNoToysDialog();
  void ShowNoPumpkinsDialog();

  // Home and extraction
  Ref<ProgressResetDialog> ShowProgressResetDialog();
  void ShowProPassOldUsers();
  Ref<StatisticsDialog> ShowStatisticsDialog();
  // The handler receives a 64-bit whole number; one that takes an `int` would narrow large
  // amounts.
  Ref<CollectOilDialog> ShowCollectOilDialog(Callback<std::int64_t> onCollect, ContainerType type);
  // The rows hold plain pointers, so copying the vector copies no upgrades. Whoever keeps such a
  // copy relies on the catalogue entries outliving it. One list may mix location and machine
  // entries, and a reader must ask each variant which of the two it holds.
  Ref<UpgradesListDialog> ShowUpgradesListDialog(const std::vector<UpgradeRow>& upgrades,
                                                 const LocationInfoSetup& locationInfoSetup, UpgradeType upgradeType);

  // Locations
  void ShowSkipLoadingDialog(Action onDiamondsChoose, Action onVideoWatchChoose, int diamondsFactor,
                             const Ref<MapMarker>& marker);
  Ref<IslandRentDialog> ShowIslandRentDialog();
  Ref<MinePremShopDialog> ShowMinePremShop();

  // The bank
  Ref<SellOilDialog> ShowSellProductDialog(int rate, double maxCount, Callback<float, double> onApply);
  void ShowBankSellDiamondsDialog();
  void ShowBribeDialog(Action onOk);
  Ref<CompleteContractDialog> ShowCompleteContractDialog();

  // Tasks
  Ref<TaskDialog> ShowTasksDialog();
  Ref<TasksListDialog> ShowTasksListDialog();

  // Equipment, research and crafting
  Ref<CustomItemsDialog> ShowCustomItemsDialog(const std::vector<MachineType>& machineTypes,
                                               const std::vector<HomeContainerType>& homeContainerTypes);
  void ShowResearchesListDialog();
  Ref<ConstructorDialog> ShowConstructorDialog();
  Ref<ConstructorCompensationDialog> ShowCompensationDialog();
  Ref<ForgeDialog> ShowForgeDialog();
  /// For the forge, where the dialog is what the player came for.
  void PrefetchForgePictures();
  Ref<ItemDialog> ShowItemDialog();
  Ref<ExistingItemWarningDialog> ShowExistingItemWarningDialog();

  // Chests
  Ref<ChestsDialog> ShowChestsDialog();
  Ref<ChestOpenDialog> ShowChestOpenDialog(std::int64_t slot, ChestType chestType);

  // The casino
  void ShowMakeBetDialog(const ObjectRef& parent, MakeBetDialogPlace type, std::int64_t possiblePrize,
                         bool possibleEnabled, int buttonId, Action action = nullptr, double availableBetsSilver = 0);
  void ShowBuyTokensDialog();
  void ShowRouleteDialog();
  void ShowSlotsDialog();
  void ShowBugsDialog();
  void ShowCasinoWheelDialog();
  /// The wheel's pictures are the largest of any dialog, too large to decode between a tap and the next frame.
  void PrefetchWheelPictures();
  /// The same, when a daily turn is due.
  void PrefetchDailyWheelPictures();
  void ShowDailyWheelDialog();

  // Events
  Ref<HolidayPurchaseDialog> ShowHolidayPurchaseDialog(HolidayType type);
  void ShowBattlePasDialog();
  void ShowUniqueRewardsDialog();
  void ShowBigOilEventPreviewDialog();
  void ShowBigOilEventPremiumShopDialog();
  void ShowPassiveGoldenOilDialog(std::int64_t amount);
  void ShowBigOilEventSkipExtractDialog(std::int64_t count);
  void ShowIncreaseMiniPumpDialog(const Ref<MiniPumpController>& controller, LocationType locationType, int pumpIndex);

  // The shop and its offers
  void ShowPremShopDialog(ShopPageType pageType);
  /// The shop is opened from every scene's HUD, and its pictures would otherwise be decoded after the tap.
  void PrefetchPremShopPictures();
  // The purchase comes by reference and is not owned by the parameter, so it must last at least as
  // long as the call.
  Ref<PremInfoDialog> ShowPremShopInfoDialog(const PremPurchase& premPurchase, ShopPageType pageType);
  Ref<PremShopKitDialog> ShowPremKitInfoDialog(PremKitType kitType, const PremPurchase& premPurchase,
                                               ShopPageType pageType);
  // Takes only the type of a purchase, where the two info dialogs above need the whole
  // `PremPurchase`.
  void ShowPremCompletedDialog(PremPurchaseType type);
  Ref<VipPacksDialog> ShowVipPacksDialog();
  void ShowNewPlayerOffer();
  void ShowPremOffer();
  void ShowNoAds();

  // Settings
  Ref<SettingsDialog> ShowSettingsDialog();
  Ref<RateDialog> ShowRateDialog();
  Ref<NotificationDialog> ShowNotificationDialog();
  Ref<DebugDialog> ShowDebugDialog();

  // The tutor, who is no open dialog
  void ShowTutorialDialog(LocationType type, const std::string& messageKey, Action action, float duration);
  // Adds a number between the message key and the action. The count of arguments, five against
  // four, decides between the two forms, so a call that drops `value` still compiles and picks the
  // other.
  void ShowTutorialDialog(LocationType type, const std::string& messageKey, float value, Action action, float duration);

 private:
  // An override of this must keep the registration, since `Dialogs()` depends on it.
  void Awake() override;
  // The common first step of the three two-button forms. It opens the dialog without a style, so
  // each caller must follow it with `Setup`.
  Ref<BeautifulThreeButtonDialog> OpenQuestion(const DialogText& title, const DialogText& message, Action onPositive,
                                               Action onNegative);
};

/// The current scene's catalogue; throws in a scene without one.
OilDialogsContainer& Dialogs();

}  // namespace Korvane::Gushmore
