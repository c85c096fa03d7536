#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::engine {

// A fault in a content file. The message starts with the file and the line.
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A file's name, shared by every place in the file rather than copied to each: a compiled screen has a place for each
// of its tens of thousands of attributes.
class FileName {
 public:
  FileName() = default;
  FileName(std::string name) : name(std::make_shared<const std::string>(std::move(name))) {}
  FileName(const char* name) : FileName(std::string(name)) {}

  const std::string& Text() const;
  operator const std::string&() const { return Text(); }

 private:
  std::shared_ptr<const std::string> name;
};

struct SourcePlace {
  FileName file;
  int line = 0;

  // "file:line: message"
  std::string Describe(std::string_view message) const;
};

struct XmlAttribute {
  std::string name;
  std::string value;
};

struct XmlElement {
  std::string tag;
  SourcePlace place;
  std::vector<XmlAttribute> attributes;
  std::vector<XmlElement> children;
  std::string text;

  // Null when the element has no such attribute.
  const std::string* Find(std::string_view name) const;
  std::string Get(std::string_view name, std::string_view fallback = {}) const;
};

// Gives the root element. Throws ContentError, naming `file`, when the text is not well formed.
XmlElement ParseXml(std::string_view text, const std::string& file);

}  // namespace velmora::engine
