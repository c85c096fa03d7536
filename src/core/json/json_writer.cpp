/*
 * Appends brackets, keys and values to one string, with a single flag telling whether a comma is
 * due before the next value. Open, Text and Raw go through Separate, which leaves the flag set.
 * Opening a bracket or ending a key clears it again, so what follows either gets no comma.
 */
#include "core/json/json_writer.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "core/json/json_document.h"

namespace velmora {

void JsonWriter::Open(char bracket) {
  if (++depth > MAX_JSON_DEPTH) {
    throw std::logic_error("A record nests too deeply; one that can hold itself lists that field with Optional");
  }
  Separate();
  output += bracket;
  needsComma = false;
}

void JsonWriter::Close(char bracket) {
  --depth;
  output += bracket;
  needsComma = true;
}

void JsonWriter::Key(std::string_view key) {
  Text(key);
  output += ':';
  needsComma = false;
}

void JsonWriter::Text(std::string_view text) {
  Separate();
  // ASCII from 0x20 up without quotes or backslashes needs no escaping and is copied as it is.
  const auto isPlain = [](unsigned char c) { return c >= 0x20 && c < 0x80 && c != '"' && c != '\\'; };
  if (!std::ranges::all_of(text, isPlain)) return Escaped(text);
  output += '"';
  output += text;
  output += '"';
}

void JsonWriter::Raw(std::string_view json) {
  Separate();
  output += json;
}

void JsonWriter::Separate() {
  if (needsComma) output += ',';
  needsComma = true;
}

void JsonWriter::Escaped(std::string_view text) {
  output += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace velmora
