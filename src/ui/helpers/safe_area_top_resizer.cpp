#include "ui/helpers/safe_area_top_resizer.h"

#include "engine/base/strings.h"
#include "platform/device/device.h"
#include "platform/platform.h"

namespace Korvane::Gushmore {

namespace {

// This family of phones has a notch and does not report it.
constexpr const char* kSilentNotchModel = "ane-";
constexpr float kSilentNotchHeight = 85;

}  // namespace

GUSHMORE_COMPONENT(SafeAreaTopResizer);

void SafeAreaTopResizer::Start() {
  const DeviceInfo& device = Platform::Device();
  const bool silentNotch = ToLower(device.Model()).find(kSilentNotchModel) != std::string::npos;
  const float shift = silentNotch ? kSilentNotchHeight : device.UnsafeTopPixels() / 2;
  Self().SetAnchoredPosition({0, Self().AnchoredPosition().y - shift});
}

}  // namespace Korvane::Gushmore
