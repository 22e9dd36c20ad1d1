#pragma once

#include <functional>
#include <string>

#include "ui/dialogs/dialog.h"

namespace Korvane::Gushmore {

/// Cheats for developers and testers. It opens only with --dev.
class DebugDialog final : public Dialog {
 private:
  void OnEnable() override;
  void Start() override;

  void BindWallet();
  void BindProgress();
  void BindScene();
  /// A button that cannot be used in this scene is left grey.
  void Bind(const std::string& button, std::function<void()> action, bool usable = true);
  Object& Root() const;
};

}  // namespace Korvane::Gushmore
