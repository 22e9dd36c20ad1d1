#include <algorithm>
#include <cstdint>

#include "casino/pump_prizes/forgotten_prizes.h"
#include "casino/pump_prizes/pump_prize.h"
#include "core/messaging/messenger.h"
#include "engine/scene/scenes.h"
#include "extraction/hand/machine_extraction_controller.h"

namespace Korvane::Gushmore {

/// Saves the prizes that lie by the pump when the player leaves home, and has them dropped again on the next visit.
class PumpPrizeController final : public Component {
 public:
  void Declare(Fields& fields) override { fields("controller", _controller); }

 private:
  /// Of each kind; the rest wait for the next visit.
  static constexpr std::int64_t kMostReturnedAtOnce = 50;

  void OnEnable() override {
    Messenger::AddListener(MessengerKeys::FORGOTTEN_PRIZES, this, [this](const Bundle& bundle) {
      if (bundle.Get<bool>(MessengerKeys::TO_HOME)) {
        ReturnPrizes();
      } else {
        LeavePrizes();
      }
    });
  }

  void OnDisable() override { Messenger::RemoveListeners(this); }
  void OnApplicationQuit() override { LeavePrizes(); }

  static void LeavePrizes() {
    for (const Ref<PumpPrize>& prize : Scenes::FindAll<PumpPrize>()) prize->Leave();
  }

  void ReturnPrizes() {
    // If the player did not leave after all, the saved prizes still lie here and must not double.
    for (const Ref<PumpPrize>& prize : Scenes::FindAll<PumpPrize>()) {
      if (prize->IsForgotten()) prize->GetObject()->Destroy();
    }
    using enum PrizeType;
    for (const PrizeType kind : {Ruby, CaseBronze, CaseSilver, CaseGold}) {
      const std::int64_t count = std::clamp<std::int64_t>(ForgottenPrizes::GetCount(kind), 0, kMostReturnedAtOnce);
      _controller->ReturnPrizes(kind == Ruby ? Ruby : Case, count, kind == Ruby ? NONE : kind);
      ForgottenPrizes::Append(kind, -count);
    }
  }

  Ref<MachineExtractionController> _controller;
};

GUSHMORE_COMPONENT(PumpPrizeController);

}  // namespace Korvane::Gushmore
