/*
 * Keeps a container's percentage label up to date and turns a tap into a payout. On enabling, the
 * view reads filling and volume from the lasting controller, then follows the change messages
 * until it is disabled. A tap asks that controller whether there is oil and opens the collect
 * dialog with a callback, which later pays the oil and plays the effect.
 */
#include "extraction/container_views/container_view.h"

#include <algorithm>

#include "core/audio/play_sound.h"
#include "core/messaging/messenger.h"
#include "engine/base/format.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "extraction/background_game_context.h"
#include "extraction/containers/container_extraction_controller.h"
#include "extraction/hand/machine_extraction_controller.h"
#include "ui/dialogs/oil_dialogs_container.h"

namespace Korvane::Gushmore {
namespace {

constexpr float kEffectSeconds = 5;

void Collect(ContainerType type, std::int64_t multiplier) {
  PlaySound("barrel_drop", 20);
  const auto collected = BackgroundGameContext::ContainerExtractionController()->Collect(type, multiplier);
  if (collected.ruby) Scenes::Find<MachineExtractionController>()->DropDiamond();
}

}  // namespace

GUSHMORE_COMPONENT(ContainerView);

void ContainerView::Declare(Fields& fields) {
  fields("containerType", _containerType)("text", _text)("oilEffect", _oilEffect);
}

void ContainerView::Awake() { Get<Button>()->OnClick.Add(this, &ContainerView::OnTap); }

void ContainerView::OnEnable() {
  const auto controller = BackgroundGameContext::ContainerExtractionController();
  if (!controller) return;
  SetFilling(controller->GetContainerFilling(_containerType), controller->GetContainerVolume(_containerType));
  Messenger::AddListener(MessengerKeys::CONTAINER_FILLING_CHANGED, this, &ContainerView::OnFillingChanged);
}

void ContainerView::OnDisable() { Messenger::RemoveListeners(this); }

// The message goes out for every container, so the view drops those about another type. Volume
// comes from the message too, so the share matches the limit that the change was made with.
void ContainerView::OnFillingChanged(const Bundle& bundle) {
  if (bundle.Get<ContainerType>(MessengerKeys::CHANGED_ITEM) != _containerType) return;
  SetFilling(bundle.Get<std::int64_t>(MessengerKeys::UPDATED_VALUE),
             bundle.Get<std::int64_t>(MessengerKeys::ITEM_VOLUME));
}

void ContainerView::SetFilling(std::int64_t filling, std::int64_t volume) {
  // A volume of 0 shows as empty instead of dividing by zero. A filling of 45 in 200 gives 0.225,
  // shown as 22.5%.
  _filling = volume > 0 ? static_cast<double>(filling) / static_cast<double>(volume) : 0;
  _text->SetText(Format("{0:0.0#}%", std::max(_filling * 100, 0.0)));
}

void ContainerView::OnTap() {
  const auto controller = BackgroundGameContext::ContainerExtractionController();
  if (!controller->TryCollectContainer(_containerType)) return;
  // Owned by the lasting controller: a rent that ends meanwhile swaps the barrel at home, and the dialog must pay.
  const auto collect = [type = _containerType, view = Ref<ContainerView>(this)](std::int64_t multiplier) {
    // Payment does not depend on the view; a barrel that is gone only misses its splash.
    Collect(type, multiplier);
    if (view) view->Splash();
  };
  Dialogs().ShowCollectOilDialog({controller, collect}, _containerType);
}

void ContainerView::Splash() {
  const Ref<Object> effect = _oilEffect.Instantiate(this);
  Invoke(kEffectSeconds, [effect] { effect->Destroy(); });
}

}  // namespace Korvane::Gushmore
