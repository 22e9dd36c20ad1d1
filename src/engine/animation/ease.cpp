#include "engine/animation/ease.h"

#include <array>

#include "engine/base/numbers.h"

namespace Korvane::Gushmore {
namespace {

constexpr float kOvershoot = 1.70158F;
/// Over half the time, the in-out form needs more to overshoot as far as the others do.
constexpr float kInOutOvershoot = kOvershoot * 1.525F;

float BackIn(float t, float overshoot) { return t * t * ((overshoot + 1) * t - overshoot); }

float Bounce(float t) {
  constexpr float kStiffness = 7.5625F;
  constexpr float kSpan = 2.75F;
  const float left = 1 - t;
  const auto arc = [left](float centre) { return kStiffness * (left - centre / kSpan) * (left - centre / kSpan); };
  if (left < 1 / kSpan) return 1 - arc(0);
  if (left < 2 / kSpan) return 1.0F / 4 - arc(1.5F);
  if (left < 2.5F / kSpan) return 1.0F / 16 - arc(2.25F);
  return 1.0F / 64 - arc(2.625F);
}

/// The "in" form of each family, in the order of `Ease`; the other two forms are its mirror images.
constexpr std::array<float (*)(float), 9> kFamilies{
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return BackIn(t, kOvershoot); },
    Bounce,
};

}  // namespace

float Eased(Ease ease, float share, int flashes) {
  share = Clamp01(share);
  if (ease == Ease::Flash) return 1 - std::abs(1 - std::fmod(share * static_cast<float>(flashes), 2.0F));
  if (ease == Ease::Linear || share == 0 || share == 1) return share;
  const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
  const auto in =
      ease == Ease::InOutBack ? +[](float t) { return BackIn(t, kInOutOvershoot); } : kFamilies.at(index / 3);
  if (index % 3 == 0) return in(share);
  if (index % 3 == 1) return 1 - in(1 - share);
  return share < 0.5F ? in(2 * share) / 2 : 1 - in(2 - 2 * share) / 2;
}

}  // namespace Korvane::Gushmore
