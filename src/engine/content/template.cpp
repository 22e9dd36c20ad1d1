/*
 * Connects a template's name to its file, its blueprint and the builder. A Template holds only the
 * name, so copies are cheap and each call looks up what it needs.
 */
#include "engine/content/template.h"

#include "engine/base/errors.h"
#include "engine/base/format.h"
#include "engine/content/blueprint.h"
#include "engine/content/builder.h"
#include "engine/content/content.h"
#include "engine/render/texture_prefetch.h"

namespace Korvane::Gushmore {

Template Template::FromAttribute(const Attribute& attribute) {
  Template named(attribute.value);
  // An empty name passes and means no template; any other must have a file, so a misspelling fails
  // when the field is read.
  if (named && !named.Exists()) attribute.place.Fail(Format("unknown template '{}'", attribute.value));
  return named;
}

bool Template::Exists() const { return Content::Exists("templates/" + _name + ".xml"); }

Vec2 Template::Size() const {
  // Without a `size` attribute this stays a default Vec2.
  Vec2 size;
  if (const Attribute* attribute = Blueprint::OfTemplate(_name).settings.Find("size")) ReadValue(*attribute, size);
  return size;
}

Ref<Object> Template::Instantiate(const ObjectRef& parent) const {
  const Ref<Object> instance = BuildTemplate(_name);
  instance->SetParent(parent);
  return instance;
}

Job Template::LoadAsync(Action onLoaded) const {
  // The blueprint is fetched within this call; only the callback waits for the scheduler.
  Blueprint::OfTemplate(_name);
  return Scheduler::AfterReal(0, std::move(onLoaded));
}

void Template::PrefetchPictures() const { TexturePrefetch::AddPicturesOf(Blueprint::OfTemplate(_name)); }

void Template::ThrowLacks(const std::type_info& component) const {
  throw ContentError(Format("templates/{}.xml: its root has no {}", _name, TypeNameOf(component)));
}

}  // namespace Korvane::Gushmore
