#pragma once

#include <string>

#include "core/messaging/messenger_keys.h"
#include "engine/scene/component.h"
#include "platform/links/link_settings.h"

namespace Korvane::Gushmore {

/// Makes its object's button open the link of a setting, and hides it while the setting holds none.
class LinkButton final : public Component {
 public:
  void Declare(Fields& fields) override { fields("setting", _setting)("opened", _opened); }

 private:
  void Awake() override;
  void Open() const;

  std::string _setting;
  /// Told when a page opens.
  MessengerKeys _opened = MessengerKeys::NONE;
  LinkKind _kind = LinkKind::Page;
  std::string _link;
};

}  // namespace Korvane::Gushmore
