/*
 * Holds one cell's ground and decides what a hit or a blast makes of it. Changes made here go
 * through SetSlotType, which keeps the picture and the collider in step with the type. BreakSlot
 * can leave a treasure, a burning bomb, weaker stone or a plain hole. A bomb calls
 * SelectSlotsBigDynamite when its fuse ends, which breaks the cells around it and may light
 * further bombs.
 */
#include "locations/mine/mine_slot.h"

#include "core/audio/play_sound.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/particles.h"
#include "engine/render/sprite_renderer.h"
#include "locations/mine/mine_shaft_utils.h"
#include "locations/mine/mine_tresure.h"

namespace Korvane::Gushmore {
namespace {

constexpr Vec2 kBlock[] = {{1, 0}, {1, 1}, {1, -1}, {0, 0}, {0, 1}, {0, -1}, {-1, 0}, {-1, 1}, {-1, -1}};

}  // namespace

GUSHMORE_COMPONENT(MineSlot);

Ref<MineSlot> MineSlot::At(Vec2 point) {
  const Ref<Collider> met = Physics::RaycastDown(point);
  return met ? met->Get<MineSlot>() : nullptr;
}

void MineSlot::Declare(Fields& fields) {
  fields("slotsData", _slotsData)("light", _light)("tresure", _tresureTemplate)("ground", _groundType);
  fields("dust", _dust)("rubble", _rubble)("explosionColor", _explosionColor)("hitColor", _hitColor);
}

void MineSlot::SetSlotType(GroundType type) {
  _groundType = type;
  Get<SpriteRenderer>()->SetSprite(_slotsData->GetSlotSprite(type));
  Get<Collider>()->SetPassable(IsDug());
}

void MineSlot::SetRandomGround() { SetSlotType(MineShaftUtils::DrawGround()); }

void MineSlot::BreakSlot(bool isExplosion) {
  switch (_groundType) {
    case GroundType::NONE:
      return;
    case GroundType::DESTROYED:
      if (!isExplosion) return;
      break;
    case GroundType::DARK:
      if (const GroundType left = MineShaftUtils::DrawBlastedGround(); left != GroundType::DESTROYED) {
        SetSlotType(left);
        return;
      }
      break;
    case GroundType::STONE_1:
      // This stone takes two breaks, and a blast counts as one.
      SetSlotType(GroundType::STONE_2);
      return;
    case GroundType::REGULAR:
    case GroundType::STONE_2:
      break;
    case GroundType::BOMB:
      // The cell is dug at once below, which the later blast relies on: SelectSlotsBigDynamite
      // does nothing from an undug cell.
      LightFuse();
      break;
    default:
      // Has to come before DestroyGround, since the treasure's kind is read from the ground.
      CreateTresure();
      break;
  }
  DestroyGround(isExplosion);
}

bool MineSlot::SelectSlotsBigDynamite(bool destroy) {
  if (!IsDug()) return false;
  for (const Vec2 steps : kBlock) {
    const Ref<MineSlot> slot = Neighbour(steps);
    if (!slot) continue;
    if (destroy) {
      slot->BreakSlot(true);
    } else {
      slot->SetLight(true);
    }
  }
  return true;
}

void MineSlot::CreateTresure() {
  _tresure = _tresureTemplate.Instantiate<MineTresure>(this);
  _tresure->Setup(_groundType);
}

void MineSlot::LightFuse() {
  CreateTresure();
  // The lambda holds its own reference, so it removes this bomb whatever `_tresure` refers to by
  // then.
  Invoke(MineTresure::kFuseSeconds, [this, bomb = _tresure] {
    PlaySound("bomb_2");
    SelectSlotsBigDynamite(true);
    bomb->GetObject()->Destroy();
  });
}

void MineSlot::DestroyGround(bool isExplosion) {
  _dust->SetColor(isExplosion ? _explosionColor : _hitColor);
  _dust->Play();
  // Asked before SetSlotType, after which the cell would always count as dug.
  if (!IsDug()) _rubble->Play();
  SetSlotType(GroundType::DESTROYED);
}

}  // namespace Korvane::Gushmore
