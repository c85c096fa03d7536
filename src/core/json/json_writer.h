#pragma once

#include <charconv>
#include <string>
#include <string_view>

namespace velmora {

// Appends compact JSON to a text, putting in the commas. It refuses to nest deeper than the reader accepts.
class JsonWriter {
 public:
  void Open(char bracket);
  void Close(char bracket);
  void Key(std::string_view key);
  // Bytes that are not UTF-8 become U+FFFD, so what is written can always be read again.
  void Text(std::string_view text);
  void Raw(std::string_view json);

  // A floating-point number gets the shortest digits that read back to the same value.
  template <class T>
  void Number(T value) {
    char digits[32];
    Raw({digits, std::to_chars(digits, digits + sizeof(digits), value).ptr});
  }

  std::string Take() { return std::move(output); }

 private:
  void Separate();
  void Escaped(std::string_view text);

  std::string output;
  size_t depth = 0;
  bool needsComma = false;
};

}  // namespace velmora
