/*
 * Binds a button to one link from the settings, which is read once, on waking. Without a usable
 * link the object hides itself. A mail link opens a support mail and ends there, while a page link
 * is opened, announced by the optional message and then reported to analytics.
 */
#include "shop/settings/link_button.h"

#include "core/analytics/amplitude_event_sender.h"
#include "core/analytics/amplitude_events_keys.h"
#include "core/boot/context.h"
#include "core/messaging/messenger.h"
#include "engine/content/registry.h"
#include "engine/widgets/button.h"
#include "platform/platform.h"
#include "shop/settings/support_mail.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(LinkButton);

void LinkButton::Awake() {
  _kind = LinkSettingNamed(_setting).kind;
  _link = UsableLink(Platform::Settings(), _setting);
  GetObject()->SetActive(!_link.empty());
  Get<Button>()->OnClick.Add(this, &LinkButton::Open);
}

void LinkButton::Open() const {
  if (_kind == LinkKind::Mail) {
    Platform::Links().Open(SupportMailLink(_link));
    return;
  }
  Platform::Links().Open(_link);
  if (_opened != MessengerKeys::NONE) Messenger::Broadcast(_opened);
  Context::Analytics().SendEvent(AmplitudeEventsKeys::ui_settings_share_click, {{AmplitudeParameter::link, _link}});
}

}  // namespace Korvane::Gushmore
