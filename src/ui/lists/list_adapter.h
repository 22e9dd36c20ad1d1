#pragma once

#include <concepts>

#include "engine/scene/object.h"

namespace Korvane::Gushmore {

/// Supplies a list whose rows come from several templates. Rows are reused, so `SetupView` must set everything.
class ITypedListAdapter {
 public:
  virtual ~ITypedListAdapter() = default;
  virtual int GetItemsCount() const = 0;
  /// An index into the list's `itemSamples`.
  virtual int GetViewTypeNumber(int /*position*/) const { return 0; }
  virtual void SetupView(int position, int type, const Ref<Object>& row) = 0;
};

/// Supplies a list whose rows all come from one template.
class ISimpleListAdapter {
 public:
  virtual ~ISimpleListAdapter() = default;
  virtual int GetItemsCount() const = 0;
  virtual void SetupView(int position, const Ref<Object>& row) = 0;
};

/// A weak handle on a component as the adapter `Interface`; made from `this`.
template <class Interface>
class AdapterRef final {
 public:
  AdapterRef() = default;
  template <std::derived_from<Interface> Owner>
  AdapterRef(Owner* owner) : _owner(owner) {}

  explicit operator bool() const { return static_cast<bool>(_owner); }
  Interface* operator->() const { return &dynamic_cast<Interface&>(*_owner); }

 private:
  Ref<Tracked> _owner;
};

}  // namespace Korvane::Gushmore
