#pragma once

#include <vector>

#include "engine/content/data.h"
#include "engine/content/template.h"
#include "engine/render/sprite.h"
#include "tutorial/model/skin_type.h"

namespace Korvane::Gushmore {

/// A character who is one picture.
struct CharacterSpriteSetup {
  void Declare(Fields& fields) { fields("type", type)("sprite", sprite); }

  SkinType type = SkinType::NONE;
  Sprite sprite;
};

/// A character made of moving parts.
struct CharacterSkeletonSetup {
  void Declare(Fields& fields) { fields("type", type)("rig", rig); }

  SkinType type = SkinType::NONE;
  Template rig;
};

/// The looks of the tutorial's characters.
class CharactersContainer final : public DataAsset {
 public:
  void Declare(Fields& fields) override { fields("sprite", _spriteCharacters)("skeleton", _skeletonCharacters); }

  bool ContainsInSkeletons(SkinType type) const;
  /// Both throw for a character who is not in their list.
  const Sprite& GetCharacterSprite(SkinType type) const;
  const Template& GetCharacterSkeletonDataAsset(SkinType type) const;

 private:
  std::vector<CharacterSpriteSetup> _spriteCharacters;
  std::vector<CharacterSkeletonSetup> _skeletonCharacters;
};

}  // namespace Korvane::Gushmore
