#pragma once

#include "extraction/ruby_places/diamond_extraction_place.h"
#include "tutorial/scenarios/branch_container.h"

namespace Korvane::Gushmore {

/// The first descent into the mine.
class MineBranchContainer final : public IBranchContainer {
 public:
  MineBranchContainer();
};

/// The professor's welcome, which starts the wait for the forge.
class LaboratoryBranchContainer final : public IBranchContainer {
 public:
  LaboratoryBranchContainer();
};

/// The jungle's three ruby places, each bought and then started.
class JungleBranchContainer final : public IBranchContainer {
 public:
  explicit JungleBranchContainer(TutorialPresenter& presenter);

 private:
  void AddStart(DiamondExtractionPlace place, TUTOR_NAME_ID tap, TUTOR_NAME_ID confirm, TutorialButtonType button,
                TutorialArrowType arrow);

  TutorialPresenter& _presenter;
};

/// Tokens and tickets.
class CasinoBranchContainer final : public IBranchContainer {
 public:
  CasinoBranchContainer();
};

/// The smith's welcome.
class SmithBranchContainer final : public IBranchContainer {
 public:
  SmithBranchContainer();
};

}  // namespace Korvane::Gushmore
