#pragma once

#include <vector>

#include "engine/content/data.h"
#include "engine/content/template.h"
#include "tutorial/characters/characters_container.h"
#include "tutorial/model/tutor_trigger.h"
#include "tutorial/model/tutorial_skin_data.h"
#include "tutorial/pointers/step_visual.h"

namespace Korvane::Gushmore {

class Button;
class CharacterInScene;
class Image;
class SkinnedCharacter;

/// Dims the game and has a character say one line, until they are dismissed or their step completes.
class SkinnedTutor final : public StepVisual {
 public:
  void Declare(Fields& fields) override;

  void InitializeSkinnedTutor(TUTOR_NAME_ID tutorialID, TASK_PRODUCT_TYPE productType, const TutorialSkinData& skin);
  void KeepClearOf(const Rect& area);

 private:
  void OnStepCompleted() override { SkipTutor(); }
  /// The character's own figure in the scene comes back whenever the tutor is hidden.
  void OnEnable() override {
    if (_characterInstance) SetFiguresAside(!_leaving);
  }
  void OnDisable() override { SetFiguresAside(false); }
  void SetFiguresAside(bool aside);
  Ref<Object> AnchorOf(SkinPosition position) const;
  void EnableSkipButton();
  void SkipTutor();
  void Remove();

  Asset<CharactersContainer> _charactersContainer;
  Template _skinnedCharacter;
  Ref<Image> _characterBlackout;
  Ref<Object> _graphicRaycaster;
  Ref<Button> _skipButton;
  Ref<Object> _characterParentLeft;
  Ref<Object> _characterParentLeftDown;
  Ref<Object> _characterParentRight;
  Ref<Object> _characterParentRightDown;

  Ref<SkinnedCharacter> _characterInstance;
  std::vector<Ref<CharacterInScene>> _figures;
  bool _figuresAside = false;
  TASK_PRODUCT_TYPE _productType = TASK_PRODUCT_TYPE::NONE;
  bool _canSkip = false;
  bool _leaving = false;
};

}  // namespace Korvane::Gushmore
