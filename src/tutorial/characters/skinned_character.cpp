/*
 * Lays out, shows and removes a speaking character. Its owner sets a sprite or a rig, shifts the
 * cloud and starts the entrance; Leave later fades it all out and raises Destroy. The figure
 * slides inside this object, while the cloud's lift, KeepClearOf and LateUpdate move the whole
 * object. Placement is worked out from where the figure will come to rest, so it does not change
 * during the slide.
 */
#include "tutorial/characters/skinned_character.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/tween.h"
#include "engine/scene/screen.h"
#include "engine/text/text.h"
#include "engine/widgets/image.h"
#include "platform/platform.h"

namespace Korvane::Gushmore {

namespace {

constexpr Vec2 kStartPosition{-600, -50};
constexpr float kTargetX = -300;
constexpr float kSlideSeconds = 0.25F;
constexpr float kQuickFadeSeconds = 0.15F;

}  // namespace

GUSHMORE_COMPONENT(SkinnedCharacter);

void SkinnedCharacter::Declare(Fields& fields) {
  fields("figure", _figure)("characterImage", _characterImage)("characterCloud", _characterCloud);
  fields("words", _words)("characterInfo", _characterInfo)("skipHint", _skipHint);
}

void SkinnedCharacter::EnableCharacterSprite(const Sprite& sprite) { _characterImage->SetSprite(sprite); }

void SkinnedCharacter::EnableCharacterSkeleton(const Template& rig) {
  _characterImage->SetActive(false);
  // The rig goes under the figure, so it slides and fades along with it just as the picture would.
  rig.Instantiate(_figure);
}

void SkinnedCharacter::ApplyCloudOffset(Vec2 offset) {
  // Without an offset the cloud keeps the place it was laid out in, and the clamp below is not
  // applied.
  if (offset == Vec2{}) return;
  // The figure leans on the cloud, and would sink behind it if the cloud rose alone.
  Self().SetLocalPosition(Self().LocalPosition() + Vec2{0, offset.y});
  _characterCloud->SetLocalPosition(_characterCloud->LocalPosition() + Vec2{offset.x, 0});
  // A quarter of the free width is half the margin on each side: a world 20 wide and a cloud 12
  // wide give 2. A cloud wider than the world would make this negative and the clamp's bounds
  // cross, which std::clamp does not allow; with 0 it is centred instead.
  const float slack = std::max(0.0F, (Screen::kWorldWidth - _characterCloud->WorldRect().Size().x) / 4);
  const Vec2 position = _characterCloud->Position();
  _characterCloud->SetPosition({std::clamp(position.x, -slack, slack), position.y});
}

void SkinnedCharacter::SetSkinnedMessage(SkinPosition position, const std::string& key) {
  // The right side is a mirror image, so the words are mirrored once more to read the right way
  // round.
  if (position == SkinPosition::RIGHT || position == SkinPosition::RIGHT_LOWER) _words->SetScale({-1, 1});
  _characterInfo->SetTerm(key);
}

void SkinnedCharacter::ShowSkinnedCharacter() {
  _figure->SetLocalPosition(kStartPosition);
  Tween::LocalMoveX(_figure, kTargetX, kSlideSeconds).Ease(Ease::Linear);
  // All are hidden first, as the sequence reaches them one by one: the figure is there after 0.15
  // s, the cloud after 0.3 s and the words after 0.55 s.
  for (const Ref<Object>& part : {_figure, _characterCloud, _words}) part->SetAlpha(0);
  Tween::Sequence(this)
      .Append(Tween::Fade(_figure, 1, kQuickFadeSeconds).Ease(Ease::Linear))
      .Append(Tween::Fade(_characterCloud, 1, kQuickFadeSeconds).Ease(Ease::Linear))
      .Append(Tween::Fade(_words, 1, kSlideSeconds).Ease(Ease::Linear));
}

void SkinnedCharacter::Leave() {
  Tween::LocalMoveX(_figure, kStartPosition.x, kSlideSeconds).Ease(Ease::Linear);
  // Destroy is raised only when the fade is over, so a listener may remove the object then without
  // cutting it short.
  Tween::Fade(GetObject(), 0, kSlideSeconds).Ease(Ease::Linear).OnComplete(this, [this] { Destroy.Invoke(); });
}

Rect SkinnedCharacter::FigureAtRest() const {
  // Uses the resting x instead of the current one, which is up to 300 units off during the slide.
  const Vec2 rest{kTargetX, kStartPosition.y};
  return Self().WorldTransform().Bounds({_figure->LocalRect().min + rest, _figure->LocalRect().max + rest});
}

Rect SkinnedCharacter::OpenScreen() {
  Rect screen = Screen::WorldRect();
  // The banner's height is in canvas units and is scaled to world units before it lifts the lower
  // edge.
  if (Platform::Adverts().IsBannerShown()) screen.min.y += AdvertNetwork::kBannerHeight * Screen::kCanvasScale;
  return screen;
}

void SkinnedCharacter::LateUpdate() {
  // Measures how far the lower of the two reaches below the open screen: an edge at -4 and a cloud
  // down to -4.5 give a rise of 0.5. It only ever lifts, so nothing comes back down when the
  // banner goes.
  const float sunk = OpenScreen().min.y - std::min(FigureAtRest().min.y, _characterCloud->WorldRect().min.y);
  if (sunk > 0) Self().SetPosition(Self().Position() + Vec2{0, sunk});
}

void SkinnedCharacter::KeepClearOf(const Rect& area) {
  const Rect figure = FigureAtRest();
  const Rect cloud = _characterCloud->WorldRect();
  if (figure.Intersection(area).IsEmpty() && cloud.Intersection(area).IsEmpty()) return;

  // A figure wholly to one side of the area can slide down past it, so then only the cloud has to
  // clear it.
  const bool passesBeside = figure.max.x <= area.min.x || figure.min.x >= area.max.x;
  // For an area from 0 to 2, a cloud from -1 to 1 and a figure up to 4, up is 3 and down is -4, or
  // -1 if the figure passes beside.
  const float up = area.max.y - cloud.min.y;
  const float down = area.min.y - (passesBeside ? cloud.max.y : figure.max.y);
  const Rect screen = OpenScreen();
  const bool fitsAbove = figure.max.y + up <= screen.max.y;
  const bool fitsBelow = cloud.min.y + down >= screen.min.y;
  // Takes the shorter way if both fit, up if only that fits, and down in the other cases.
  const float shift = fitsAbove && (!fitsBelow || up < -down) ? up : down;
  Self().SetPosition(Self().Position() + Vec2{0, shift});
}

}  // namespace Korvane::Gushmore
