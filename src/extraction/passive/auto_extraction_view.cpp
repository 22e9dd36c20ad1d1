/*
 * Shows the passive oil income of the location whose scene is open. At the start it maps the
 * active scene to a location and hides itself if that location is unknown or not on the list of
 * eligible ones. Otherwise it remembers the location, writes the text once, and writes it again
 * whenever upgrades, a premium purchase or the language change.
 */
#include <algorithm>
#include <array>

#include "core/messaging/messenger.h"
#include "core/text/text_utils.h"
#include "engine/scene/scenes.h"
#include "engine/text/localization.h"
#include "engine/text/text.h"
#include "extraction/passive/passive_extraction_utils.h"
#include "locations/table/locations_container.h"
#include "ui/text/colored_text.h"

namespace Korvane::Gushmore {
namespace {

// A location missing here shows no income text, even if its upgrades yield oil.
constexpr std::array kAvailableForAutoLocations = {
    LocationType::DESERT, LocationType::SEA,      LocationType::SIBERIA, LocationType::WAR, LocationType::UNDERWATER,
    LocationType::MOON,   LocationType::ASTEROID, LocationType::CAVE,    LocationType::MARS};

}  // namespace

/// Says how much oil the scene's location yields by itself; it hides where none can.
class AutoExtractionView final : public Component {
 public:
  void Declare(Fields& fields) override {
    fields("autoExtractionText", _autoExtractionText);
    fields("extractionColor", _extractionColor)("standartColor", _standartColor);
  }

 private:
  void Start() override {
    const Location* location = LocationsContainer::FindByScene(Scenes::ActiveName());
    // The null test must come first, as the second condition reads the location's type. Returning
    // here also leaves a hidden view without listeners.
    if (location == nullptr || std::ranges::count(kAvailableForAutoLocations, location->type) == 0) {
      SetActive(false);
      return;
    }
    // Must be set before the first ShowIncome, which looks up the income by this field.
    _targetLocationType = location->type;
    ShowIncome();
    Messenger::AddListener(MessengerKeys::LOCATION_UPGRADE_COUNT_CHANGED, this, &AutoExtractionView::ShowIncome);
    Messenger::AddListener(MessengerKeys::PremPurchased, this, &AutoExtractionView::ShowIncome);
    Localization::OnLanguageChanged().Add(this, &AutoExtractionView::ShowIncome);
  }

  // Reads both the income and the translation anew on each call, so one handler serves all three
  // events.
  void ShowIncome() {
    const auto income = static_cast<double>(PassiveExtractionUtils::GetPassiveLocationExtraction(_targetLocationType));
    _autoExtractionText->SetText(
        ColoredText::WrapInColor(_extractionColor, TextUtils::FormatShort(income)) +
        ColoredText::WrapInColor(_standartColor, Localization::Translate("menu_auto_description")));
  }

  Ref<Text> _autoExtractionText;
  Color _extractionColor;
  Color _standartColor;
  LocationType _targetLocationType = LocationType::NONE;
};

GUSHMORE_COMPONENT(AutoExtractionView);

}  // namespace Korvane::Gushmore
