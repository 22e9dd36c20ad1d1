#pragma once

#include <vector>

#include "engine/content/data.h"
#include "engine/render/sprite.h"
#include "engine/text/term.h"
#include "progression/research/research_type.h"

namespace Korvane::Gushmore {

/// How one research is shown.
struct ResearchInfoSetup {
  void Declare(Fields& fields);

  ResearchType type{};
  /// The blueprint, shown until the research is completed.
  Sprite sprite;
  Term nameKey;
  Term descriptionKey;
  /// With one, the description takes the place of the characteristics.
  Sprite descriptionSprite;
  Sprite completedSprite;
};

/// The names and pictures of the researches, and the icons of their characteristics.
class ResearchInfoSetups final : public DataAsset {
 public:
  static const ResearchInfoSetups& Shipped();

  void Declare(Fields& fields) override;
  /// Throws `std::out_of_range` for a research that the file lacks.
  const ResearchInfoSetup& Get(ResearchType type) const;

  Sprite machineExtractionIcon;
  Sprite machineDiamondChanceIcon;
  Sprite containerVolumeIcon;
  Sprite containerExtractionIcon;

 private:
  std::vector<ResearchInfoSetup> _setups;
};

}  // namespace Korvane::Gushmore
