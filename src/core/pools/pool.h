#pragma once

#include <algorithm>
#include <climits>
#include <deque>
#include <stdexcept>
#include <utility>

namespace Korvane::Gushmore {

/// Something that clears itself when it goes back into a pool.
class IPoolable {
 public:
  virtual ~IPoolable() = default;
  virtual void Reset() = 0;
};

/// Keeps freed objects for reuse, first in, first out. `T` is a handle: a `Ref` or a shared pointer.
template <class T>
class Pool {
 public:
  explicit Pool(int max = INT_MAX) : _max(max) {}
  virtual ~Pool() = default;

  /// The oldest free object, or a new one.
  T Obtain() {
    while (!_freeObjects.empty()) {
      T oldest = std::move(_freeObjects.front());
      _freeObjects.pop_front();
      // A free object can still go down with its parent.
      if (oldest) return oldest;
    }
    return NewObject();
  }

  /// A full pool resets the object and lets go of it, without destroying it.
  void Free(const T& poolObject) {
    if (!poolObject) throw std::invalid_argument("object cannot be null.");
    if (FreeCount() < _max) {
      _freeObjects.push_back(poolObject);
      _peak = std::max(_peak, FreeCount());
    }
    if (auto* poolable = dynamic_cast<IPoolable*>(&*poolObject)) poolable->Reset();
  }

  /// Destroys the free objects; those in use stay.
  void Clear() {
    for (const T& poolObject : std::exchange(_freeObjects, {})) {
      if (poolObject) Destroy(poolObject);
    }
  }

  int Max() const { return _max; }
  /// The most free objects ever held at once.
  int Peak() const { return _peak; }

 private:
  virtual T NewObject() = 0;
  virtual void Destroy(const T& /*poolObject*/) {}

  int FreeCount() const { return static_cast<int>(_freeObjects.size()); }

  std::deque<T> _freeObjects;
  int _max;
  int _peak = 0;
};

}  // namespace Korvane::Gushmore
