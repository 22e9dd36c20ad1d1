#pragma once

#include <string>

#include "engine/base/event.h"
#include "engine/content/template.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "tutorial/model/skin_position.h"

namespace Korvane::Gushmore {

class Image;
class Text;

/// A tutor's figure with the speech cloud. It is laid out for the left side, and mirrored for the right.
class SkinnedCharacter final : public Component {
 public:
  /// Raised when the character has left.
  Event<> Destroy;

  void Declare(Fields& fields) override;

  void EnableCharacterSprite(const Sprite& sprite);
  void EnableCharacterSkeleton(const Template& rig);
  /// The cloud moves only as far as the screen lets it.
  void ApplyCloudOffset(Vec2 offset);
  void SetSkinnedMessage(SkinPosition position, const std::string& key);
  void ShowSkinnedCharacter();
  /// Invites the tap that dismisses the character.
  void ShowSkipHint() { _skipHint->SetActive(true); }
  void Leave();
  /// Moves up or down, if need be, so as to cover none of this part of the world.
  void KeepClearOf(const Rect& area);

 private:
  /// Rises above the advert banner while it shows.
  void LateUpdate() override;
  /// The figure where it stops after sliding in.
  Rect FigureAtRest() const;
  /// The screen without the advert banner.
  static Rect OpenScreen();

  Ref<Object> _figure;
  Ref<Image> _characterImage;
  Ref<Object> _characterCloud;
  Ref<Object> _words;
  Ref<Text> _characterInfo;
  Ref<Object> _skipHint;
};

}  // namespace Korvane::Gushmore
