/*
 * Expands template and scene files into trees of blueprints and caches the results until the
 * content changes. `Expander` turns elements into blueprints. For a `use` it fills the parameters
 * into the template's file, expands the root found there one level deeper, amends it with what the
 * `use` says, and puts the child objects of the `use` where the slot stands. Scenes take the same
 * path, wrapped in an object of their own.
 */
#include "engine/content/blueprint.h"

#include <algorithm>
#include <cctype>
#include <deque>
#include <functional>
#include <unordered_map>

#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "engine/content/content.h"

namespace Korvane::Gushmore {
namespace {

constexpr int kDeepestNesting = 32;

// A capital first letter tells components from structural elements such as `object`, `use` and
// `set`.
bool IsComponent(const Element& element) { return std::isupper(static_cast<unsigned char>(element.name[0])) != 0; }
// Anything but empty text and "false" counts as true, even "0".
bool IsTrue(const std::string& value) { return !value.empty() && value != "false"; }

/// Fills "$name" and "${name}" in from the parameters; "$$" is a dollar.
Attribute Substitute(Attribute attribute, const Element& parameters) {
  std::string& value = attribute.value;
  for (auto at = value.find('$'); at != std::string::npos; at = value.find('$', at)) {
    // Reading one past the last character is allowed in a string and gives a zero, so a dollar at
    // the end is no special case here. For "$$" the first dollar is erased and the search goes on
    // behind the second.
    if (value[at + 1] == '$') {
      value.erase(at++, 1);
      continue;
    }
    const bool braced = value[at + 1] == '{';
    const auto begin = at + (braced ? 2 : 1);
    auto end = begin;
    while (std::isalnum(static_cast<unsigned char>(value[end])) != 0) ++end;
    const std::string name = value.substr(begin, end - begin);
    const Attribute* parameter = parameters.Find(name);
    if (parameter == nullptr) attribute.place.Fail(Format("unknown parameter '{}'", name));
    // A value handed in whole belongs to the file that wrote it, for its errors and for its references.
    if (at == 0 && end == value.size()) attribute.place = parameter->place;
    // Replaces the dollar, the braces and the name: in "a${n}b" `at` is 1 and `end` is 4, so four
    // characters go, and n = 5 gives "a5b".
    value.replace(at, end - at + (braced ? 1 : 0), parameter->value);
    // Skips the text just filled in, so that a dollar inside a parameter's value is not
    // substituted again.
    at += parameter->value.size();
  }
  return attribute;
}

/// Copies an element's children with parameters filled in, leaving out those whose `if` or `unless` says so.
std::vector<Element> SubstituteChildren(const Element& parent, const Element& parameters) {
  std::vector<Element> children;
  for (const Element& child : parent.children) {
    Element copy{child.name, {}, {}, child.place};
    bool wanted = true;
    for (const Attribute& written : child.attributes) {
      Attribute attribute = Substitute(written, parameters);
      if (attribute.name == "if" || attribute.name == "unless") {
        // Each condition must hold for the child to stay. An `unless` with "false" compares false
        // with false and keeps it; an `if` with empty text compares false with true and drops it.
        wanted &= IsTrue(attribute.value) == (attribute.name == "if");
      } else {
        copy.attributes.push_back(std::move(attribute));
      }
    }
    // Stops before the children are copied, so an unknown parameter below a dropped element raises
    // no error.
    if (!wanted) continue;
    copy.children = SubstituteChildren(child, parameters);
    children.push_back(std::move(copy));
  }
  return children;
}

// Searches breadth first, so the match nearest to the root wins. The root itself is not tested.
// The queue points into the tree, which `matches` must leave unchanged.
Blueprint* FindBelow(Blueprint& root, const std::function<bool(const Blueprint&)>& matches) {
  for (std::deque<Blueprint*> queue{&root}; !queue.empty(); queue.pop_front()) {
    for (Blueprint& child : queue.front()->children) {
      if (matches(child)) return &child;
      queue.push_back(&child);
    }
  }
  return nullptr;
}

// Looks at direct children only; `ExpandUse` combines it with `FindBelow` to search deeper.
bool HoldsSlot(const Blueprint& blueprint) { return std::ranges::any_of(blueprint.children, &Blueprint::IsSlot); }

void MergeComponent(Blueprint& object, const Element& component) {
  // An object has one entry per component name here: a component met again sets its attributes on
  // the entry present and adds its children behind those already there.
  const auto same = std::ranges::find(object.components, component.name, &Element::name);
  if (same == object.components.end()) return object.components.push_back(component);
  for (const Attribute& attribute : component.attributes) same->Set(attribute);
  same->children.insert(same->children.end(), component.children.begin(), component.children.end());
}

/// Works the structure of one file into blueprints.
class Expander {
 public:
  explicit Expander(int depth) : _depth(depth) {}

  Blueprint Expand(const Element& element) const {
    if (element.name == "use") return ExpandUse(element);
    if (element.name != "object" && element.name != "slot") {
      element.place.Fail(Format("unknown element <{}>", element.name));
    }
    // The settings carry no children; those are sorted into components and child objects below.
    Blueprint object{{element.name, element.attributes, {}, element.place}, {}, {}};
    for (const Element& child : element.children) {
      IsComponent(child) ? object.components.push_back(child) : object.children.push_back(Expand(child));
    }
    return object;
  }

  /// Attributes of `use` that are no parameters of the template are left in `use`.
  Blueprint ExpandTemplate(const std::string& name, Element& use) const {
    // The depth starts at 0 and grows by one for each template within a template, so a circle ends
    // in this error rather than in endless recursion.
    if (_depth > kDeepestNesting) use.place.Fail(Format("the template '{}' uses itself", name));
    const Element& file = Content::Read("templates/" + name + ".xml");
    // The attributes of the <template> element declare its parameters and give their defaults.
    Element parameters{file.name, file.attributes, {}, file.place};
    // With size="1" in the template, a `use` with size="2" and x="5" fills in 2 for size and keeps
    // x, which `Amend` then sets on the root. The `template` attribute is dropped unless it is a
    // parameter.
    std::erase_if(use.attributes, [&parameters](const Attribute& attribute) {
      if (parameters.Find(attribute.name) == nullptr) return attribute.name == "template";
      parameters.Set(attribute);
      return true;
    });
    // Conditions are settled before the roots are counted, so a template may list alternatives as
    // long as one remains.
    const auto roots = SubstituteChildren(file, parameters);
    if (file.name != "template" || roots.size() != 1) file.place.Fail("expected a <template> with one root object");
    return Expander(_depth + 1).Expand(roots.front());
  }

 private:
  // Takes a copy, because `ExpandTemplate` removes attributes from it.
  Blueprint ExpandUse(Element use) const {
    const std::string name = use.Value("template");
    if (!Content::Exists("templates/" + name + ".xml")) use.place.Fail(Format("unknown template '{}'", name));
    Blueprint root = ExpandTemplate(name, use);
    // The root now counts as declared by the file with the `use`, so references in that file can
    // find it by name. Objects below it keep the template's place.
    root.settings.place = use.place;
    std::vector<Blueprint> added = Amend(root, use);

    // `FindBelow` does not test the root, hence the separate check.
    Blueprint* holder = HoldsSlot(root) ? &root : FindBelow(root, HoldsSlot);
    auto& siblings = (holder != nullptr ? *holder : root).children;
    auto place = std::ranges::find_if(siblings, &Blueprint::IsSlot);
    // `erase` returns the position behind the slot, so the new children land exactly where it
    // stood. Without a slot `place` is the end of the root's children and they are appended. A
    // slot among the added children stays in the tree for the next `use` to fill.
    if (place != siblings.end()) place = siblings.erase(place);
    siblings.insert(place, added.begin(), added.end());
    return root;
  }

  /// Applies the attributes, components and `set`s of a `use` or `set`, and returns its child objects.
  std::vector<Blueprint> Amend(Blueprint& object, const Element& changes) const {
    for (const Attribute& attribute : changes.attributes) {
      // In a `set`, `object` is the path to the target and no setting of it.
      if (attribute.name != "object") object.settings.Set(attribute);
    }
    std::vector<Blueprint> added;
    for (const Element& child : changes.children) {
      if (IsComponent(child)) {
        MergeComponent(object, child);
      } else if (child.name == "set") {
        Blueprint& target = TargetOf(child, object);
        // Paths in a nested `set` start from this target. New children go to the end of its list,
        // not to a slot.
        for (Blueprint& extra : Amend(target, child)) target.children.push_back(std::move(extra));
      } else {
        // Not yet part of the tree, so a `set` beside it cannot reach it.
        added.push_back(Expand(child));
      }
    }
    return added;
  }

  static Blueprint& TargetOf(const Element& set, Blueprint& root) {
    Blueprint* target = &root;
    // Each name is searched below the object found for the one before: "a/b" finds a, then b at
    // any depth under a. A path without names leaves the object itself as the target.
    for (const std::string& name : Split(set.Value("object"), "/")) {
      target = FindBelow(*target, [&name](const Blueprint& child) { return child.settings.Value("name") == name; });
      if (target == nullptr) set.place.Fail(Format("the template has no object '{}'", set.Value("object")));
    }
    return *target;
  }

  int _depth;
};

const Blueprint& Cached(const std::string& key, const std::function<Blueprint()>& expand) {
  static std::unordered_map<std::string, Blueprint> cache;
  static int revision = 0;
  // Any change of revision drops the whole cache, since a blueprint may contain several files.
  // References returned earlier end with it.
  if (std::exchange(revision, Content::Revision()) != Content::Revision()) cache.clear();
  const auto found = cache.find(key);
  // If `expand` throws, nothing is stored and the next call tries again.
  return found != cache.end() ? found->second : cache.emplace(key, expand()).first->second;
}

}  // namespace

const Blueprint& Blueprint::OfTemplate(const std::string& name) {
  return Cached("templates/" + name, [&name] {
    // An empty `use`, so the parameters keep their defaults.
    Element use;
    return Expander(0).ExpandTemplate(name, use);
  });
}

const Blueprint& Blueprint::OfScene(const std::string& name) {
  return Cached("scenes/" + name, [&name] {
    const Element& file = Content::Read("scenes/" + name + ".xml");
    if (file.name != "scene") file.place.Fail("expected a <scene>");
    // The scene's children are wrapped in an object without attributes. A scene has no parameters,
    // so a "$name" in it is an error.
    Blueprint scene = Expander(0).Expand({"object", {}, SubstituteChildren(file, {}), file.place});
    // It would otherwise end up on the wrapping object.
    if (!scene.components.empty()) scene.components.front().place.Fail("a component must stand in an object");
    return scene;
  });
}

}  // namespace Korvane::Gushmore
