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
  /// For a button that works on the scene's `Target`.
  template <class Target>
  void BindTo(const std::string& button, void (*action)(Target&));
  Object& Root() const;
};

}  // namespace Korvane::Gushmore
