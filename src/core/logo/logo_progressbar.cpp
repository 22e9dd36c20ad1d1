/*
 * Lights drops one at a time or all together by switching on their images; nothing here turns one
 * off again.
 */
#include "core/logo/logo_progressbar.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(LogoProgressbar);

void LogoProgressbar::SetProgress(int progress) { _drops.at(static_cast<std::size_t>(progress))->SwitchOn(); }

void LogoProgressbar::SetAllProgress() {
  for (const auto& drop : _drops) drop->SwitchOn();
}

}  // namespace Korvane::Gushmore
