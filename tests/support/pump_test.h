#pragma once

#include <functional>

#include "core/boot/context.h"
#include "core/wallet/counter_manager.h"
#include "engine/scene/screen.h"
#include "extraction/hand/machine_extraction_controller.h"
#include "extraction/machines/machine_utils.h"
#include "support/game_test.h"

namespace Korvane::Gushmore {

/// The game at home, with a hand for the pump.
class PumpTest : public GameTest {
 protected:
  void PlayWith(
      MachineType type, const std::function<void()>& prepare = [] {}) {
    Play("early", "home", [=] {
      MachineUtils::SetActiveMachine(type);
      prepare();
    });
    UntilPumpStands();
  }

  void Equip(MachineType type) {
    MachineUtils::SetActiveMachine(type);
    UntilPumpStands();
  }

  void UntilPumpStands() {
    WaitUntil([] { return Pump().IsMachineReady(); }, "the pump");
    Frames();
  }

  /// The pixel of the pump's column, so many world units below its top.
  static Vec2 OnPump(float below = 0) { return Screen::ToPixel(Pump().GetObject()->Position() + Vec2{0, 4 - below}); }

  /// Pulls the lever in one move and lets it spring back.
  void Stroke() {
    Down(OnPump());
    Move(OnPump(1));
    Up();
    Wait(0.2);
  }

  /// The oil that comes in while the work is done.
  static double Earned(const std::function<void()>& work) {
    const double before = Context::Wallet().GetCounterValue(CounterType::OIL);
    work();
    return Context::Wallet().GetCounterValue(CounterType::OIL) - before;
  }

  static MachineExtractionController& Pump() { return The<MachineExtractionController>(); }
};

}  // namespace Korvane::Gushmore
