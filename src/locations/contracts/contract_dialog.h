#pragma once

#include <cstdint>

#include "ui/dialogs/dialog.h"

namespace Korvane::Gushmore {

/// Offers a contract for a video. A player without adverts gets it unasked.
class ContractDialog final : public Dialog {
 public:
  static constexpr const char* kTemplate = "dialogs/Bank/contract_dialog";

  void Declare(Fields& fields) override;
  void Setup(float rate);

 private:
  void Start() override;
  void AskForVideo();

  Ref<Button> _getContractButton;
  Ref<Text> _rates;
  std::int64_t _course = 0;
};

}  // namespace Korvane::Gushmore
