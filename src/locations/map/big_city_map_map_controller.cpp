/*
 * Chooses the picture for one map object from a saved level, once, when it starts. The city moves
 * up a picture every 25 levels, while the farm has a single picture for any level above 0 and
 * otherwise keeps the one it was given in the scene.
 */
#include <algorithm>
#include <vector>

#include "engine/base/enum.h"
#include "engine/scene/component.h"
#include "engine/widgets/image.h"
#include "locations/city/city_balance.h"

namespace Korvane::Gushmore {

/// Gives the big city's skyline, or the farm, the picture of its level.
class BigCityMapMapController final : public Component {
 public:
  /// `Mine` is the farm, where rubies are mined.
  GUSHMORE_NESTED_ENUM(BigCity, Mine, City)

  void Declare(Fields& fields) override {
    fields("city", _city)("levels", _levels)("locator", _locator)("trees", _trees);
  }

 private:
  static constexpr int kLevelsPerPicture = 25;
  static constexpr int kLastPicture = 4;

  void Start() override {
    if (_city == BigCity::City) {
      // Level 24 gives 0, level 25 gives 1, and from level 100 it stays at 4.
      ShowCity(std::min(CityBalance::GetSavedLevel(CityUpgradeType::City) / kLevelsPerPicture, kLastPicture));
    } else if (CityBalance::GetSavedLevel(CityUpgradeType::Farm) > 0) {
      Get<Image>()->SetSprite(_levels.at(0));
    }
  }

  // Picture 0 hides the object. The others count from 1 and the sprites from 0, so the city needs
  // four entries in _levels, or at() throws.
  void ShowCity(int picture) {
    if (picture < 1) {
      SetActive(false);
      return;
    }
    Get<Image>()->SetSprite(_levels.at(picture - 1));
    if (picture == kLastPicture) _locator->SetActive(true);
    if (picture == 1) {
      for (const Ref<Object>& tree : _trees) tree->Destroy();
    }
  }

  BigCity _city = BigCity::City;
  std::vector<Sprite> _levels;
  Ref<Object> _locator;
  std::vector<Ref<Object>> _trees;
};

GUSHMORE_COMPONENT(BigCityMapMapController);

}  // namespace Korvane::Gushmore
