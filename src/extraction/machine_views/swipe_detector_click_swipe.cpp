#include "extraction/machine_views/swipe_detector_click_swipe.h"

#include "extraction/machine_views/click_swipe_machine.h"

namespace Korvane::Gushmore {
namespace {

/// A brisk pull goes down by between these world units in a frame.
constexpr float kShortestBriskStep = 0.1F;
constexpr float kLongestBriskStep = 0.2F;

}  // namespace

GUSHMORE_COMPONENT(SwipeDetectorClickSwipe);

void SwipeDetectorClickSwipe::OnDrag(const PointerEvent& event) {
  const Ref<ClickSwipeMachine> machine = Self().GetInParents<ClickSwipeMachine>();
  machine->StopFingerAnim();
  const float step = -event.delta.y;
  if (step > kShortestBriskStep && step < kLongestBriskStep && !machine->IsLeverDropDown()) machine->DropActivation();
  LeverDetector::OnDrag(event);
}

}  // namespace Korvane::Gushmore
