#include "engine/widgets/button.h"
#include "locations/scene/common_location_controller.h"
#include "locations/scene/travel.h"
#include "ui/dialogs/dialog.h"
#include "ui/dialogs/oil_dialogs_container.h"

namespace Korvane::Gushmore {

/// Explains the big oil event and invites the player to the dunes.
class BigOilEventPreviewDialog final : public Dialog {
 public:
  void Declare(Fields& fields) override { fields("goToEventButton", _goToEventButton); }

  void Init() {
    _goToEventButton->OnClick.Add(this, [this] {
      CurrentLocation() == LocationType::EVENT_SAND_DUNES ? Hide() : TravelTo(LocationType::EVENT_SAND_DUNES);
    });
  }

 private:
  Ref<Button> _goToEventButton;
};

/// Makes the button on its object open the preview.
class BigOilEventPreviewOpener final : public Component {
 private:
  void Start() override {
    Get<Button>()->OnClick.Add(this, [] { Dialogs().ShowBigOilEventPreviewDialog(); });
  }
};

GUSHMORE_COMPONENT(BigOilEventPreviewDialog);
GUSHMORE_COMPONENT(BigOilEventPreviewOpener);

void OilDialogsContainer::ShowBigOilEventPreviewDialog() {
  Open<BigOilEventPreviewDialog>("dialogs/Events/big-oil-event_preview_dialog",
                                 [](BigOilEventPreviewDialog& dialog) { dialog.Init(); });
}

}  // namespace Korvane::Gushmore
