#pragma once

#include "engine/base/event.h"
#include "engine/widgets/button.h"

namespace Korvane::Gushmore {

/// The consent panel. Its texts are terms, so they follow the language button.
class GdprView final : public Component {
 public:
  Event<> Accepted;
  Event<> Decline;

  void Declare(Fields& fields) override;
  bool IsModal() const override { return true; }

  /// Switches the game to its next language.
  void GetNextLanguage();
  void ClearLinks();

 private:
  void Awake() override;
  void AnimateIn();

  Ref<Object> _body;
  Ref<Button> _usingLinkButton;
  Ref<Button> _privacyLinkButton;
  Ref<Button> _acceptButton;
  Ref<Button> _declineButton;
  Ref<Button> _languageButton;
};

}  // namespace Korvane::Gushmore
