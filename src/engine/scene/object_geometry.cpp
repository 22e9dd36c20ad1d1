/*
 * Resolves an object's place and rectangle against its parent's from anchors, pivot, offset,
 * rotation and scale. Setters store a value and mark the subtree as moved; WorldTransform computes
 * the matrix at the next read and caches it. Changes of size, anchors or pivot go through Resized,
 * which also grows the layout revisions.
 */
#include "engine/scene/object.h"

namespace Korvane::Gushmore {

void Object::SetPosition(Vec2 position) { SetLocalPosition(_parent->ToLocal(position)); }

Vec2 Object::AnchorPoint() const { return _parent != nullptr ? _parent->LocalRect().At(_anchors.At(_pivot)) : Vec2{}; }
Vec2 Object::LocalPosition() const { return AnchorPoint() + _anchoredPosition; }
void Object::SetLocalPosition(Vec2 position) { SetAnchoredPosition(position - AnchorPoint()); }

void Object::SetAnchoredPosition(Vec2 position) {
  _anchoredPosition = position;
  Moved();
}

void Object::SetRotation(float degrees) {
  _rotation = degrees;
  Moved();
}

void Object::SetScale(Vec2 scale) {
  _scale = scale;
  Moved();
}

Vec2 Object::WorldScale() const { return _parent != nullptr ? _parent->WorldScale() * _scale : _scale; }

const Transform& Object::WorldTransform() const {
  if (_moved) {
    const Transform local = Transform::From(LocalPosition(), _rotation, _scale);
    _worldTransform = _parent != nullptr ? _parent->WorldTransform() * local : local;
    _moved = false;
  }
  return _worldTransform;
}

Vec2 Object::Size() const {
  if (_parent == nullptr || _anchors.min == _anchors.max) return _sizeDelta;
  // In a parent of 200 by 100, anchors from (0, 0) to (1, 0.5) with a delta of (-20, 10) give 180
  // by 60.
  return _parent->Size() * _anchors.Size() + _sizeDelta;
}

void Object::SetSize(Vec2 size) { SetSizeDelta(size - _parent->Size() * _anchors.Size()); }

void Object::SetSizeDelta(Vec2 size) {
  if (size == _sizeDelta) return;
  _sizeDelta = size;
  Resized();
}

void Object::SetAnchors(const Rect& anchors) {
  if (anchors == _anchors) return;
  _anchors = anchors;
  Resized();
}

void Object::SetPivot(Vec2 pivot) {
  if (pivot == _pivot) return;
  _pivot = pivot;
  Resized();
}

void Object::StretchToParent() {
  SetAnchors({{0, 0}, {1, 1}});
  SetSizeDelta({});
  SetAnchoredPosition({});
}

Rect Object::LocalRect() const {
  const Vec2 size = Size();
  // The pivot is the local origin: 100 by 40 with pivot (0.5, 0) spans (-50, 0) to (50, 40).
  return {-(size * _pivot), size - size * _pivot};
}

// A moved object's whole subtree is already marked: a child's transform cannot be read without its parent's.
void Object::Moved() {
  if (_moved) return;
  _moved = true;
  for (const auto& child : _children) child->Moved();
}

void Object::Resized() {
  Moved();
  ++_layoutRevision;
  if (_parent != nullptr) ++_parent->_layoutRevision;
  for (const auto& child : _children) {
    // Children anchored to a point keep their size; Moved has already marked them for their
    // shifted anchor.
    if (child->_anchors.min != child->_anchors.max) child->Resized();
  }
}

}  // namespace Korvane::Gushmore
