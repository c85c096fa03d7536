#pragma once

#include <initializer_list>

#include "engine/assets/xml_file.h"
#include "engine/templates/values.h"

// Strict reading of data files. Everything here throws ContentError with the file and the line.
namespace velmora::engine {

[[noreturn]] void FailAt(const XmlElement& element, std::string_view message);
void AllowOnly(const XmlElement& element, std::initializer_list<std::string_view> attributes);

template <class T>
T ParseAt(const XmlElement& element, std::string_view text) {
  T value{};
  if (!ParseValue(text, value)) FailAt(element, "cannot use '" + std::string(text) + "'");
  return value;
}

template <class T>
T AttributeOr(const XmlElement& element, std::string_view name, T fallback) {
  const std::string* text = element.Find(name);
  return text ? ParseAt<T>(element, *text) : fallback;
}

}  // namespace velmora::engine
