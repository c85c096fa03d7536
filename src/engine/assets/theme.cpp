/*
 * Fills the maps of colours, fonts and styles from the children of a parsed XML root, and answers
 * lookups from them. Elements take effect in document order, so a style can name only fonts and
 * theme colours that were read before it. A style stores finished colours, so redefining a colour
 * later leaves the style as it was.
 */
#include "engine/assets/theme.h"

#include "engine/templates/values.h"

namespace velmora::engine {

void Theme::Read(const XmlElement& root) {
  for (const auto& element : root.children) {
    const std::string name = element.Get("name");
    if (element.tag == "Color") {
      // The value goes through FindColor, so a colour can build on an earlier one, as in
      // "black/0.5".
      colors[name] = ReadColor(element, element.Get("value"));
    } else if (element.tag == "Font") {
      fonts[name] = element.Get("file");
      if (const std::string figures = element.Get("figures"); !figures.empty()) figureFonts[name] = figures;
    } else if (element.tag == "Style") {
      styles[name] = ReadStyle(element);
    } else {
      throw ContentError(element.place.Describe("unknown element <" + element.tag + ">"));
    }
  }
}

Color Theme::ReadColor(const XmlElement& element, const std::string& text) const {
  const auto color = FindColor(text);
  if (!color) throw ContentError(element.place.Describe("'" + text + "' is no colour"));
  return *color;
}

TextStyle Theme::ReadStyle(const XmlElement& element) const {
  TextStyle style;
  for (const auto& [name, value] : element.attributes) {
    bool understood = true;
    if (name == "font") {
      style.font = value;
      understood = fonts.contains(value);
    } else if (name == "fontSize" || name == "outline") {
      understood = ParseValue(value, name == "outline" ? style.outline : style.size);
    } else if (name == "color" || name == "outlineColor") {
      (name == "color" ? style.color : style.outlineColor) = ReadColor(element, value);
    } else {
      // Read has already taken the name as the key; an attribute that no branch knows is an error.
      understood = name == "name";
    }
    if (!understood) throw ContentError(element.place.Describe("bad attribute " + name + "=\"" + value + "\""));
  }
  return style;
}

std::optional<Color> Theme::FindColor(std::string_view text) const {
  const size_t slash = text.find('/');
  float opacity = 1;
  if (slash != text.npos && !ParseValue(text.substr(slash + 1), opacity)) return std::nullopt;
  const auto named = colors.find(text.substr(0, slash));
  auto color = named != colors.end() ? named->second : Color::Parse(text.substr(0, slash));
  // The opacity multiplies the colour's own alpha rather than replacing it: an alpha of 0.8 with
  // "/0.5" gives 0.4.
  if (color) color->a *= opacity;
  return color;
}

const TextStyle* Theme::FindStyle(std::string_view name) const {
  // An exact match wins over one that differs in case. The pointer leads into the map and stays
  // valid when more styles are added.
  if (const auto found = styles.find(name); found != styles.end()) return &found->second;
  for (const auto& [known, style] : styles) {
    if (SameName(known, name)) return &style;
  }
  return nullptr;
}

std::string Theme::FontFile(std::string_view name) const {
  const auto found = fonts.find(name);
  return found == fonts.end() ? std::string() : found->second;
}

std::string Theme::FiguresFont(std::string_view name) const {
  const auto found = figureFonts.find(name);
  return found == figureFonts.end() ? std::string() : found->second;
}

}  // namespace velmora::engine
