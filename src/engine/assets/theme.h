#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/math/color.h"
#include "engine/assets/xml_file.h"

namespace velmora::engine {

struct TextStyle {
  std::string font = "body";
  float size = 28;
  Color color{1, 1, 1, 1};
  float outline = 0;
  Color outlineColor{0, 0, 0, 1};
};

// The named colours, fonts and text styles of content/theme.xml.
class Theme {
 public:
  // Adds to what is known already. Throws ContentError.
  void Read(const XmlElement& root);

  // A theme colour's name or "#rrggbb[aa]", optionally followed by "/" and an opacity: "ink/0.5".
  std::optional<Color> FindColor(std::string_view text) const;
  // Null when there is no such style. Case does not matter.
  const TextStyle* FindStyle(std::string_view name) const;
  // A font's file name, or "" for an unknown font.
  std::string FontFile(std::string_view name) const;
  // The font that draws a font's digits, where its own are old-style figures that read as letters; or "".
  std::string FiguresFont(std::string_view name) const;

 private:
  Color ReadColor(const XmlElement& element, const std::string& text) const;
  TextStyle ReadStyle(const XmlElement& element) const;

  std::map<std::string, Color, std::less<>> colors{
      {"white", {1, 1, 1, 1}}, {"black", {0, 0, 0, 1}}, {"clear", {0, 0, 0, 0}}};
  std::map<std::string, std::string, std::less<>> fonts;
  std::map<std::string, std::string, std::less<>> figureFonts;
  std::map<std::string, TextStyle, std::less<>> styles;
};

}  // namespace velmora::engine
