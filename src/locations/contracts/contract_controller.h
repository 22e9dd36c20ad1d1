#pragma once

#include <cstdint>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace Korvane::Gushmore {

class Button;
class InGameCountdownTimer;
class Text;

/// The contract button: it sells all the oil at the contracted rate, or leads to the bank when there is no contract.
class ContractController final : public Component {
 public:
  /// Starts a contract and shows it on the scene's button, if there is one.
  static void Sign(std::int64_t course);

  void Declare(Fields& fields) override;

  /// Shows the saved contract and starts its countdown. Call it whenever a contract has been signed.
  void Setup();
  /// Ends the contract.
  void TimerRest();
  void FadeContractButton();
  void UnfadeContractButton();

 private:
  void Awake() override;
  void FixedUpdate() override;
  void OnDisable() override { SaveTimeLeft(); }
  void OnApplicationPause(bool paused) override;

  void OnClick();
  void ShowFace(bool running);
  void SaveTimeLeft() const;

  Ref<Button> _button;
  Ref<Object> _contractFace;
  Ref<Object> _nonContractFace;
  Ref<Text> _rate;
  Ref<InGameCountdownTimer> _timer;
};

}  // namespace Korvane::Gushmore
