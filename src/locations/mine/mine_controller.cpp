/*
 * Keeps the displayed tool stocks in step with the saved ones and links the mine's buttons to the
 * shop and the digging game. Each stock message leads to UpdateCounter, which reads the amount
 * afresh instead of taking it from the message. The same text goes to the counter above ground and
 * the one in the game, so the two agree.
 */
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/analytics/amplitude_event_sender.h"
#include "core/boot/context.h"
#include "core/messaging/messenger.h"
#include "core/text/text_utils.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "extraction/upgrades_dialog/upgrades_list_dialog.h"
#include "locations/mine/mine_game_controller.h"
#include "locations/mine/mine_utils.h"
#include "ui/dialogs/oil_dialogs_container.h"

namespace Korvane::Gushmore {

/// Where one tool's stock is shown, above ground and below.
struct MineToolCounter {
  MineGameToolType tool = MineGameToolType::PICK;
  Ref<Text> text;
  Ref<Text> minigameText;
  std::vector<Ref<Button>> plusButtons;

  void Declare(Fields& fields) {
    fields("tool", tool)("text", text)("minigameText", minigameText)("plusButtons", plusButtons);
  }
};

/// Shows the tool stocks, offers the shop when one runs out, and opens the digging game.
class MineController final : public Component {
 public:
  void Declare(Fields& fields) override {
    fields("counter", _counters)("emptyColor", _emptyColor)("stockedColor", _stockedColor);
    fields("minigameButton", _minigameButton)("minigame", _minigame);
  }

 private:
  void Start() override {
    for (const MineToolCounter& counter : _counters) {
      for (const auto& plus : counter.plusButtons) plus->OnClick.Add(this, &MineController::OpenShop);
      // The messages announce changes only, so the first values have to be filled in here.
      UpdateCounter(counter.tool);
    }
    Messenger::AddListener(MessengerKeys::PICKS_COUNT_CHANGED, this, &MineController::UpdatePickCounter);
    Messenger::AddListener(MessengerKeys::DYNAMITES_SMALL_COUNT_CHANGED, this, &MineController::UpdateDynamiteCounter);
    Messenger::AddListener(MessengerKeys::DYNAMITES_BIG_COUNT_CHANGED, this, &MineController::UpdateDynamiteBigCounter);
    _minigameButton->OnClick.Add(this, &MineController::OpenMinigame);
  }

  void UpdatePickCounter() { UpdateCounter(MineGameToolType::PICK); }
  void UpdateDynamiteCounter() { UpdateCounter(MineGameToolType::DYNAMITE); }
  void UpdateDynamiteBigCounter() { UpdateCounter(MineGameToolType::DYNAMITE_BIG); }

  // Updates the first counter set up for the tool, and does nothing if the scene has none.
  void UpdateCounter(MineGameToolType tool) {
    const auto counter = std::ranges::find(_counters, tool, &MineToolCounter::tool);
    if (counter == _counters.end()) return;
    const std::int64_t stock = MineUtils::GetAmount(tool);
    // A stock of 0 or below reads "x0", takes the empty colour and brings out the plus buttons
    // that lead to the shop. From 1 up, the buttons are hidden again.
    const bool empty = stock <= 0;
    const std::string amount = empty ? "x0" : "x" + TextUtils::FormatShort(static_cast<double>(stock));
    counter->text->SetText(amount);
    counter->text->SetColor(empty ? _emptyColor : _stockedColor);
    counter->minigameText->SetText(amount);
    for (const auto& plus : counter->plusButtons) plus->SetActive(empty);
  }

  void OpenShop() {
    Dialogs().ShowMinePremShop();
    // Closes the game at once, without the slide and without the MINE_MINIGAME_CLOSED message that
    // Hide sends.
    if (_minigame->IsActive()) _minigame->HideFast();
  }

  void OpenMinigame() {
    // An open upgrades list is hidden first, so that it does not stay up along with the game.
    if (const auto upgrades = Scenes::Find<UpgradesListDialog>()) upgrades->Hide();
    _minigame->Show();
    Context::Analytics().SendEvent(AmplitudeEventsKeys::mineGame_start);
  }

  std::vector<MineToolCounter> _counters;
  Color _emptyColor;
  Color _stockedColor;
  Ref<Button> _minigameButton;
  Ref<MineGameController> _minigame;
};

GUSHMORE_COMPONENT(MineController);

}  // namespace Korvane::Gushmore
