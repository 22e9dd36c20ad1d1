/*
 * Turns a blueprint into live objects in three passes. `Fill` creates the objects and attaches
 * their components, noting each component with its element; `Index` numbers the finished tree and
 * files the objects by name; `ReadFields` then reads the fields and resolves references with the
 * help of those numbers. The order matters, because a reference may name any object of the tree.
 */
#include "engine/content/builder.h"

#include <algorithm>
#include <limits>
#include <unordered_map>
#include <vector>

#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "engine/content/blueprint.h"
#include "engine/content/content.h"
#include "engine/content/object_settings.h"
#include "engine/scene/world.h"

namespace Korvane::Gushmore {
namespace {

/// Makes the objects and components first and reads the fields afterwards, so that references may point forwards.
class Builder {
 public:
  Ref<Object> Build(const Blueprint& blueprint) {
    _root = World::Instance().CreateDormant("object");
    try {
      Fill(*_root, blueprint);
      Index(*_root, 0);
      for (const auto& [component, element] : _unread) ReadFields(*component, *element);
    } catch (...) {
      // Destroying the root takes back the partly built tree before the error reaches the caller.
      _root->Destroy();
      throw;
    }
    return _root;
  }

 private:
  void Fill(Object& object, const Blueprint& blueprint) {
    _placements[&object].file = blueprint.settings.place.file;
    ApplyObjectSettings(object, blueprint.settings);
    for (const Element& element : blueprint.components) {
      auto component = Registry<Component>::Create(element.name);
      if (!component) element.place.Fail(Format("unknown component <{}>", element.name));
      // Noted before the move, which empties `component`. The element belongs to the blueprint,
      // which must therefore stay in place until the fields are read.
      _unread.emplace_back(component.get(), &element);
      object.Attach(std::move(component));
    }
    for (const Blueprint& child : blueprint.children) {
      // A slot that no `use` has filled makes no object.
      if (!child.IsSlot()) Fill(*World::Instance().CreateDormant("object", &object), child);
    }
  }

  /// Numbers the objects depth first, once their names are final.
  void Index(Object& object, int depth) {
    Placement& placement = _placements.at(&object);
    placement.order = _indexed++;
    placement.depth = depth;
    _named[object.Name()].push_back({&object, &placement});
    for (const auto& child : object.OwnedChildren()) Index(*child, depth + 1);
    // Every object below has its number by now. A root with children A and C, where A holds B,
    // gets 0 to 4, A 1 to 3, B 2 to 3 and C 3 to 4, the end not included.
    placement.end = _indexed;
  }

  void ReadFields(Component& component, const Element& element) const {
    bool enabled = true;
    // `enabled` is read alongside the component's own fields, so that any component accepts it.
    Fields::Of(component)("enabled", enabled).Read(element, [&](const Attribute& reference, bool (*accepts)(Tracked*)) {
      return Resolve(*component.GetObject(), reference, accepts);
    });
    // Applied after the fields are read, and only to switch off.
    if (!enabled) component.SetEnabled(false);
  }

  // Returns the object or component that `accepts` approves, or fails at the place where the
  // reference was written.
  Tracked* Resolve(Object& from, const Attribute& reference, bool (*accepts)(Tracked*)) const {
    // Drops the leading character that marks the value as a reference.
    const std::string path = reference.value.substr(1);
    if (path == "^") {
      // Climbs from the component's own object through its parents and passes over those with
      // nothing acceptable.
      for (Ref<Object> object = &from; object; object = object->Parent()) {
        if (Tracked* found = Accepted(*object, accepts)) return found;
      }
    } else if (const Ref<Object> object = Locate(from, path, reference.place.file)) {
      // A path settles on one object; if that lacks the component, the search does not go on to
      // others.
      if (Tracked* found = Accepted(*object, accepts)) return found;
      reference.place.Fail(Format("{}: '{}' lacks the component needed", reference.name, reference.value));
    }
    reference.place.Fail(Format("{}: there is no object '{}'", reference.name, reference.value));
  }

  // The object itself comes before its components, and those are tried in the order they are held.
  static Tracked* Accepted(Object& object, bool (*accepts)(Tracked*)) {
    if (accepts(&object)) return &object;
    for (const auto& component : object.OwnedComponents()) {
      if (accepts(component.get())) return component.get();
    }
    return nullptr;
  }

  // Only the first piece of a path is searched for by name; "." is the object itself and ".." its
  // parent. The rest is handed to `Find` on the object found.
  Ref<Object> Locate(Object& from, const std::string& path, std::string_view file) const {
    const auto slash = path.find('/');
    const std::string first = path.substr(0, slash);
    Ref<Object> object = first == "." ? &from : first == ".." ? from.Parent() : Nearest(from, first, file);
    // An empty file lifts the restriction, so objects declared in the same file win over those
    // from other files.
    if (!object) object = Nearest(from, first, {});
    return object && slash != std::string::npos ? object->Find(path.substr(slash + 1)) : object;
  }

  /// Looks below `from`, then below each of its parents, among the objects that `file` declares (any, if empty): the
  /// first found breadth first.
  Ref<Object> Nearest(Object& from, const std::string& name, std::string_view file) const {
    const auto named = _named.find(name);
    if (named == _named.end()) return nullptr;
    // Widens the search one parent at a time, so a match under a near parent beats a shallower one
    // elsewhere in the tree.
    for (Ref<Object> top = &from; top; top = top->Parent()) {
      const Placement& below = _placements.at(top.Get());
      Object* nearest = nullptr;
      int nearestDepth = std::numeric_limits<int>::max();
      // Numbered depth first, so of those equally deep the first is the one that breadth first would find.
      const auto first = std::ranges::lower_bound(named->second, below.order, {},
                                                  [](const Indexed& indexed) { return indexed.placement->order; });
      // Visits only the numbers of this subtree. With objects of that name at 2, 5 and 9 and a top
      // spanning 4 to 8, it starts at 5 and stops at 9. The range begins with the top's own
      // number, so the top can match too.
      for (auto it = first; it != named->second.end() && it->placement->order < below.end; ++it) {
        if (it->placement->depth < nearestDepth && (file.empty() || it->placement->file == file)) {
          nearest = it->object;
          nearestDepth = it->placement->depth;
        }
      }
      if (nearest != nullptr) return nearest;
    }
    return nullptr;
  }

  /// Where an object stands in the tree: it and those below it are numbered from `order` to before `end`.
  struct Placement {
    std::string_view file;
    int order = 0;
    int end = 0;
    int depth = 0;
  };

  struct Indexed {
    Object* object = nullptr;
    /// Kept where it is by the map of placements.
    const Placement* placement = nullptr;
  };

  Ref<Object> _root;
  // Filled by `Fill` with the file, completed by `Index` with the numbers.
  std::unordered_map<const Object*, Placement> _placements;
  /// In the order of their numbers.
  std::unordered_map<std::string, std::vector<Indexed>> _named;
  int _indexed = 0;
  // In the order of creation: an object's components come before those of its children.
  std::vector<std::pair<Component*, const Element*>> _unread;
};

}  // namespace

// A new builder for each build, as its maps and numbering serve a single tree.
Ref<Object> BuildTemplate(const std::string& name) { return Builder().Build(Blueprint::OfTemplate(name)); }
Ref<Object> BuildScene(const std::string& name) { return Builder().Build(Blueprint::OfScene(name)); }

int SceneIndex(const std::string& name) {
  int index = -1;
  // Reads the attribute straight from the scene's file, so no template is expanded and no object
  // made.
  if (const Attribute* attribute = Content::Read("scenes/" + name + ".xml").Find("index")) ReadValue(*attribute, index);
  return index;
}

}  // namespace Korvane::Gushmore
