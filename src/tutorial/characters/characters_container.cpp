/*
 * Finds a character's look by type in one of two lists. Callers ask ContainsInSkeletons first, as
 * SkinnedTutor does, to know which getter has a row for the type.
 */
#include "tutorial/characters/characters_container.h"

#include <algorithm>

#include "core/catalogue/catalogue.h"

namespace Korvane::Gushmore {

GUSHMORE_DATA(CharactersContainer);

bool CharactersContainer::ContainsInSkeletons(SkinType type) const {
  return std::ranges::count(_skeletonCharacters, type, &CharacterSkeletonSetup::type) > 0;
}

const Sprite& CharactersContainer::GetCharacterSprite(SkinType type) const {
  return RowOf(_spriteCharacters, type).sprite;
}

const Template& CharactersContainer::GetCharacterSkeletonDataAsset(SkinType type) const {
  return RowOf(_skeletonCharacters, type).rig;
}

}  // namespace Korvane::Gushmore
