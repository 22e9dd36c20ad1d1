/*
 * Wires the buttons of the consent panel: two open the pages with the terms, and the answers are
 * passed on as events. The panel neither stores the answer nor closes itself; whoever listens to
 * the events must do both.
 */
#include "core/consent/gdpr_view.h"

#include "engine/animation/tween.h"
#include "engine/text/next_language.h"
#include "platform/platform.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(GdprView);

void GdprView::Declare(Fields& fields) {
  fields("body", _body)("usingLinkButton", _usingLinkButton)("privacyLinkButton", _privacyLinkButton);
  fields("acceptButton", _acceptButton)("declineButton", _declineButton)("languageButton", _languageButton);
}

void GdprView::GetNextLanguage() { SwitchToNextLanguage(); }

void GdprView::ClearLinks() {
  Accepted.Clear();
  Decline.Clear();
}

void GdprView::Awake() {
  _usingLinkButton->OnClick.Add(this, [] { Platform::Links().OpenPage(ShippedPage::TermsOfUse); });
  _privacyLinkButton->OnClick.Add(this, [] { Platform::Links().OpenPage(ShippedPage::PrivacyPolicy); });
  _acceptButton->OnClick.Add(this, [this] { Accepted.Invoke(); });
  // A layout may leave out the decline and language buttons. The other three are used unchecked
  // and must be set.
  if (_declineButton) _declineButton->OnClick.Add(this, [this] { Decline.Invoke(); });
  if (_languageButton) _languageButton->OnClick.Add(this, &GdprView::GetNextLanguage);
  AnimateIn();
}

void GdprView::AnimateIn() {
  _body->SetScale(0);
  _body->SetAlpha(0);
  Tween::Fade(_body, 1, 0.2F);
  Tween::Sequence(_body).Append(Tween::Scale(_body, 1.1F, 0.1F)).Append(Tween::Scale(_body, 1, 0.1F));
}

}  // namespace Korvane::Gushmore
