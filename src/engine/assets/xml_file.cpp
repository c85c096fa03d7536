/*
 * Turns XML text into a tree of XmlElement that owns its strings, so nothing points into the
 * pugixml document once ParseXml returns. ParseXml indexes the line breaks, lets pugixml parse,
 * and then Convert copies the nodes recursively and gives each element its line.
 */
#include "engine/assets/xml_file.h"
#include "core/text/format.h"

#include <algorithm>
#include <pugixml.hpp>

namespace velmora::engine {
namespace {

class LineIndex {
 public:
  explicit LineIndex(std::string_view text) {
    for (size_t at = text.find('\n'); at != text.npos; at = text.find('\n', at + 1)) breaks.push_back(at);
  }

  int LineAt(ptrdiff_t offset) const {
    return 1 + static_cast<int>(std::ranges::lower_bound(breaks, static_cast<size_t>(offset)) - breaks.begin());
  }

 private:
  std::vector<size_t> breaks;
};

XmlElement Convert(const pugi::xml_node& node, const FileName& file, const LineIndex& lines) {
  // The text is the first piece directly inside the element; later pieces, such as those after a
  // child element, are not joined to it.
  XmlElement element{node.name(), {file, lines.LineAt(node.offset_debug())}, {}, {}, node.text().get()};
  for (const auto& attribute : node.attributes()) {
    // pugixml accepts a repeated attribute, and Find would see only the first.
    if (element.Find(attribute.name())) {
      throw ContentError(element.place.Describe(Format("attribute '{0}' is given twice", attribute.name())));
    }
    element.attributes.push_back({attribute.name(), attribute.value()});
  }
  for (const auto& child : node.children()) {
    if (child.type() == pugi::node_element) element.children.push_back(Convert(child, file, lines));
  }
  return element;
}

}  // namespace

const std::string& FileName::Text() const {
  // Text returns a reference, so a FileName without a name needs an empty string that outlives the
  // call.
  static const std::string none;
  return name ? *name : none;
}

std::string SourcePlace::Describe(std::string_view message) const {
  return Format("{0}:{1}: {2}", file.Text(), line, message);
}

const std::string* XmlElement::Find(std::string_view name) const {
  const auto found = std::ranges::find(attributes, name, &XmlAttribute::name);
  return found == attributes.end() ? nullptr : &found->value;
}

std::string XmlElement::Get(std::string_view name, std::string_view fallback) const {
  const std::string* value = Find(name);
  return value ? *value : std::string(fallback);
}

XmlElement ParseXml(std::string_view text, const std::string& file) {
  const LineIndex lines(text);
  pugi::xml_document document;
  const auto result = document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!result) throw ContentError(SourcePlace{file, lines.LineAt(result.offset)}.Describe(result.description()));
  return Convert(document.document_element(), FileName(file), lines);
}

}  // namespace velmora::engine
