/*
 * Parses XML with pugixml and copies it into plain Element trees in which each element and
 * attribute knows its file and line. Parse builds a Converter over the text, which turns pugixml's
 * byte offsets into lines, both for syntax errors and for the tree. The result holds nothing of
 * the pugixml document.
 */
#include "engine/content/element.h"

#include <pugixml.hpp>

#include <algorithm>
#include <set>

#include "engine/base/errors.h"
#include "engine/base/format.h"

namespace Korvane::Gushmore {
namespace {

/// Turns a parsed document into elements that know their lines.
class Converter {
 public:
  Converter(const std::string& text, const std::string& file) {
    // A SourcePlace only views its file name, so the names live in a static set, whose nodes do
    // not move when others are added.
    static std::set<std::string> fileNames;
    _file = *fileNames.insert(file).first;
    for (auto at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1)) {
      _lineEnds.push_back(static_cast<std::ptrdiff_t>(at));
    }
  }

  SourcePlace PlaceAt(std::ptrdiff_t offset) const {
    return {_file, static_cast<int>(std::ranges::lower_bound(_lineEnds, offset) - _lineEnds.begin()) + 1};
  }

  Element Convert(const pugi::xml_node& node) const {
    // Attributes get the line on which their element starts, even if they are written further
    // down.
    Element element{node.name(), {}, {}, PlaceAt(node.offset_debug())};
    for (const auto& attribute : node.attributes()) {
      if (element.Find(attribute.name()) != nullptr)
        element.place.Fail(Format("'{}' is given twice", attribute.name()));
      element.attributes.push_back({attribute.name(), attribute.value(), element.place});
    }
    for (const auto& child : node.children()) {
      // The default parse options drop comments and blank text, so what is refused here is real
      // text or CDATA.
      if (child.type() != pugi::node_element) PlaceAt(child.offset_debug()).Fail("text outside any attribute");
      element.children.push_back(Convert(child));
    }
    return element;
  }

 private:
  std::string_view _file;
  std::vector<std::ptrdiff_t> _lineEnds;
};

}  // namespace

void SourcePlace::Fail(std::string_view message) const { throw ContentError(Format("{}:{}: {}", file, line, message)); }

const Attribute* Element::Find(std::string_view attribute) const {
  const auto found = std::ranges::find(attributes, attribute, &Attribute::name);
  // Points into the vector, so it holds only until the attributes change.
  return found == attributes.end() ? nullptr : &*found;
}

std::string Element::Value(std::string_view attribute) const {
  const Attribute* found = Find(attribute);
  return found != nullptr ? found->value : "";
}

void Element::Set(const Attribute& attribute) {
  // A replaced attribute moves to the end of the list.
  std::erase_if(attributes, [&attribute](const Attribute& old) { return old.name == attribute.name; });
  attributes.push_back(attribute);
}

Element Element::Parse(const std::string& text, const std::string& file) {
  const Converter converter(text, file);
  pugi::xml_document document;
  const auto result = document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!result) converter.PlaceAt(result.offset).Fail(result.description());
  return converter.Convert(document.document_element());
}

}  // namespace Korvane::Gushmore
