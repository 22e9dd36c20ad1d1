/*
 * Sets the slider in each update to one minus the list's vertical position, holding it at 0 when
 * that passes 1.
 */
#include "ui/helpers/custom_slider.h"

#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(CustomSlider);

void CustomSlider::Declare(Fields& fields) { fields("scrollView", _scrollView); }

void CustomSlider::Update() { Get<Slider>()->SetValue(std::max(0.0F, 1 - _scrollView->NormalizedPosition().y)); }

}  // namespace Korvane::Gushmore
