#include "engine/content/builder.h"

#include <algorithm>
#include <deque>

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
      for (const auto& [component, element] : _unread) ReadFields(*component, *element);
    } catch (...) {
      _root->Destroy();
      throw;
    }
    return _root;
  }

 private:
  void Fill(Object& object, const Blueprint& blueprint) {
    _declaredIn[&object] = blueprint.settings.place.file;
    ApplyObjectSettings(object, blueprint.settings);
    for (const Element& element : blueprint.components) {
      auto component = Registry<Component>::Create(element.name);
      if (!component) element.place.Fail(Format("unknown component <{}>", element.name));
      _unread.emplace_back(component.get(), &element);
      object.Attach(std::move(component));
    }
    for (const Blueprint& child : blueprint.children) {
      if (!child.IsSlot()) Fill(*World::Instance().CreateDormant("object", &object), child);
    }
  }

  void ReadFields(Component& component, const Element& element) const {
    bool enabled = true;
    Fields::Of(component)("enabled", enabled).Read(element, [&](const Attribute& reference, bool (*accepts)(Tracked*)) {
      return Resolve(*component.GetObject(), reference, accepts);
    });
    if (!enabled) component.SetEnabled(false);
  }

  Tracked* Resolve(Object& from, const Attribute& reference, bool (*accepts)(Tracked*)) const {
    const std::string path = reference.value.substr(1);
    if (path == "^") {
      for (Ref<Object> object = &from; object; object = object->Parent()) {
        if (Tracked* found = Accepted(*object, accepts)) return found;
      }
    } else if (const Ref<Object> object = Locate(from, path, reference.place.file)) {
      if (Tracked* found = Accepted(*object, accepts)) return found;
      reference.place.Fail(Format("{}: '{}' lacks the component needed", reference.name, reference.value));
    }
    reference.place.Fail(Format("{}: there is no object '{}'", reference.name, reference.value));
  }

  static Tracked* Accepted(Object& object, bool (*accepts)(Tracked*)) {
    if (accepts(&object)) return &object;
    for (const auto& component : object.OwnedComponents()) {
      if (accepts(component.get())) return component.get();
    }
    return nullptr;
  }

  Ref<Object> Locate(Object& from, const std::string& path, std::string_view file) const {
    const auto slash = path.find('/');
    const std::string first = path.substr(0, slash);
    Ref<Object> object = first == "." ? &from : first == ".." ? from.Parent() : Nearest(from, first, file);
    if (!object) object = Nearest(from, first, {});
    return object && slash != std::string::npos ? object->Find(path.substr(slash + 1)) : object;
  }

  /// Looks below `from`, then below each of its parents, among the objects that `file` declares (any, if empty).
  Ref<Object> Nearest(Object& from, const std::string& name, std::string_view file) const {
    for (Ref<Object> top = &from; top; top = top->Parent()) {
      for (std::deque<Object*> queue{top.Get()}; !queue.empty(); queue.pop_front()) {
        Object* const object = queue.front();
        if (object->Name() == name && (file.empty() || _declaredIn.at(object) == file)) return object;
        for (const auto& child : object->OwnedChildren()) queue.push_back(child.get());
      }
    }
    return nullptr;
  }

  Ref<Object> _root;
  std::unordered_map<const Object*, std::string_view> _declaredIn;
  std::vector<std::pair<Component*, const Element*>> _unread;
};

}  // namespace

Ref<Object> BuildTemplate(const std::string& name) { return Builder().Build(Blueprint::OfTemplate(name)); }
Ref<Object> BuildScene(const std::string& name) { return Builder().Build(Blueprint::OfScene(name)); }

int SceneIndex(const std::string& name) {
  int index = -1;
  if (const Attribute* attribute = Content::Read("scenes/" + name + ".xml").Find("index")) ReadValue(*attribute, index);
  return index;
}

}  // namespace Korvane::Gushmore
