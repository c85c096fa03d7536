#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

struct SDL_Surface;

namespace velmora::engine {

class Theme;

// One typeface. Measures are in ems, so they hold at every size.
class Font {
 public:
  // Throws ContentError when the file is no font.
  explicit Font(const std::filesystem::path& file);
  ~Font();

  bool HasGlyph(char32_t character) const;
  float Width(const std::string& text);
  float CapHeight() const { return capHeight; }

  struct Picture {
    // White with alpha; the caller frees it. Null when there is nothing to see.
    SDL_Surface* surface = nullptr;
    // Where the text's baseline starts, in pixels from the top left.
    int originX = 0;
    int originY = 0;
  };
  // With an outline, only the rim around the letters is drawn.
  Picture Render(const std::string& text, float pixelSize, int outlinePixels, bool italic);

 private:
  struct Faces;
  std::unique_ptr<Faces> faces;
  std::unordered_map<std::string, float> widths;
  float capHeight = 0;
  // Draws the digits instead, when the theme gives one.
  Font* figures = nullptr;
  friend class Fonts;
};

// Opens the theme's fonts from the system's font folders on first use.
class Fonts {
 public:
  explicit Fonts(const Theme& theme);
  ~Fonts();

  // Throws ContentError when the font is unknown or not installed.
  Font& Get(const std::string& name);
  // `preferred`, unless it lacks the character and the theme's "fallback" font, or else its "symbols" font (the
  // pictures of emoji), has it, or it is a digit that the theme gives to another font.
  Font& For(char32_t character, Font& preferred);

  // How many times a text has been broken into lines; a still screen adds none.
  int64_t layoutCount = 0;

 private:
  Font* Find(const std::string& name);

  const Theme& theme;
  std::map<std::string, std::unique_ptr<Font>> fonts;
};

// A sign that only steers the characters around it, such as an emoji's variation selector, the joiner between emoji
// or a mark of direction: it is drawn as nothing, where a face might draw it as a box.
bool IsInvisibleMark(char32_t character);

}  // namespace velmora::engine
