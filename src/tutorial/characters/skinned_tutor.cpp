/*
 * Runs one tutorial speech from entrance to removal. InitializeSkinnedTutor creates the character,
 * sends its figures in the scene aside and fades the blackout; when that fade ends, the skip
 * button may appear. SkipTutor starts the departure, and the character's Destroy event then leads
 * to Remove. `_leaving` and `_figuresAside` make sure the departure and the hiding of figures each
 * happen once.
 */
#include "tutorial/characters/skinned_tutor.h"

#include <utility>

#include "core/messaging/messenger.h"
#include "engine/animation/tween.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "tutorial/characters/character_in_scene.h"
#include "tutorial/characters/skinned_character.h"

namespace Korvane::Gushmore {

namespace {

constexpr float kBlackoutAlpha = 0.65F;

}  // namespace

GUSHMORE_COMPONENT(SkinnedTutor);

void SkinnedTutor::Declare(Fields& fields) {
  fields("characters", _charactersContainer)("character", _skinnedCharacter);
  fields("blackout", _characterBlackout)("blocker", _graphicRaycaster)("skipButton", _skipButton);
  fields("left", _characterParentLeft)("leftLower", _characterParentLeftDown);
  fields("right", _characterParentRight)("rightLower", _characterParentRightDown);
}

void SkinnedTutor::InitializeSkinnedTutor(TUTOR_NAME_ID tutorialID, TASK_PRODUCT_TYPE productType,
                                          const TutorialSkinData& skin) {
  Setup(tutorialID);
  _productType = productType;
  _canSkip = skin.skipable;

  _characterInstance = _skinnedCharacter.Instantiate<SkinnedCharacter>(AnchorOf(skin.skinPosition));
  // Leave raises this event at the end of its fade, which is how a skipped tutor comes to be
  // removed.
  _characterInstance->Destroy.Add(this, &SkinnedTutor::Remove);
  // A rig wins if the character has one. A character in neither list makes the sprite getter
  // throw.
  if (_charactersContainer->ContainsInSkeletons(skin.skinType)) {
    _characterInstance->EnableCharacterSkeleton(_charactersContainer->GetCharacterSkeletonDataAsset(skin.skinType));
  } else {
    _characterInstance->EnableCharacterSprite(_charactersContainer->GetCharacterSprite(skin.skinType));
  }
  _characterInstance->ApplyCloudOffset(skin.offsetCloud);
  _characterInstance->ShowSkinnedCharacter();
  _characterInstance->SetSkinnedMessage(skin.skinPosition, skin.messageKey);
  for (const Ref<CharacterInScene>& figure : Scenes::FindAll<CharacterInScene>(Search::All)) {
    if (figure->Type() == skin.skinType) _figures.push_back(figure);
  }
  SetFiguresAside(true);

  // Fades even when the target is 0, because the end of this fade is what enables the skip button.
  Tween::Fade(_characterBlackout, skin.withoutBlackout ? 0 : kBlackoutAlpha, kFadeSeconds)
      .Ease(Ease::Linear)
      .OnComplete(this, &SkinnedTutor::EnableSkipButton);
  _graphicRaycaster->SetActive(!skin.withoutGraphicRaycaster);
}

void SkinnedTutor::KeepClearOf(const Rect& area) {
  // Once the character is on its way out it fades where it stands.
  if (!_leaving) _characterInstance->KeepClearOf(area);
}

Ref<Object> SkinnedTutor::AnchorOf(SkinPosition position) const {
  switch (position) {
    case SkinPosition::LEFT_LOWER:
      return _characterParentLeftDown;
    case SkinPosition::RIGHT:
      return _characterParentRight;
    case SkinPosition::RIGHT_LOWER:
      return _characterParentRightDown;
    // Covers LEFT and any position without an anchor of its own.
    default:
      return _characterParentLeft;
  }
}

void SkinnedTutor::SetFiguresAside(bool aside) {
  // Figures count their tellings, so this tutor must add one and take one away exactly once.
  // Asking twice for the same state does nothing.
  if (std::exchange(_figuresAside, aside) == aside) return;
  for (const Ref<CharacterInScene>& figure : _figures) {
    // Figures are kept from the start of the speech, so a reference that has become empty since is
    // passed over.
    if (!figure) continue;
    if (aside) {
      figure->StepAside();
    } else {
      figure->StepBack();
    }
  }
}

void SkinnedTutor::EnableSkipButton() {
  // Without the button the speech stays until something else ends it.
  if (!_canSkip) return;
  _skipButton->SetActive(true);
  _skipButton->OnClick.Add(this, &SkinnedTutor::SkipTutor);
  _characterInstance->ShowSkipHint();
}

void SkinnedTutor::SkipTutor() {
  // A second tap would start another departure and raise Destroy twice.
  if (std::exchange(_leaving, true)) return;
  _skipButton->SetActive(false);
  _characterInstance->Leave();
  // The figures return while the character is still fading, so one takes over from the other.
  SetFiguresAside(false);
  // Stops any earlier fade of the blackout from working against the one to 0.
  Tween::KillAll(_characterBlackout);
  Tween::Fade(_characterBlackout, 0, kFadeSeconds).Ease(Ease::Linear);
}

void SkinnedTutor::Remove() {
  Self().Destroy();
  // Only this product type is announced, and only once the character has gone, not at the tap.
  if (_productType == TASK_PRODUCT_TYPE::CHARACTER_INFO_READED)
    Messenger::Broadcast(MessengerKeys::SKINNED_INFO_READED);
}

}  // namespace Korvane::Gushmore
