/*
 * Raises ContentError at an element's place and lets a reader refuse attributes outside its list,
 * so that a misspelt name is reported rather than passed over.
 */
#include "engine/assets/xml_reader.h"

#include <algorithm>

namespace velmora::engine {

void FailAt(const XmlElement& element, std::string_view message) {
  throw ContentError(element.place.Describe(message));
}

void AllowOnly(const XmlElement& element, std::initializer_list<std::string_view> attributes) {
  for (const auto& attribute : element.attributes) {
    if (std::ranges::find(attributes, attribute.name) == attributes.end()) {
      FailAt(element, "unknown attribute '" + attribute.name + "' on <" + element.tag + ">");
    }
  }
}

}  // namespace velmora::engine
