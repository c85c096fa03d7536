/*
 * Finds the theme's typefaces among the installed fonts, measures text in ems and draws it into
 * surfaces through SDL_ttf. A Font opens its file twice, once at a fixed size for measuring and
 * once for drawing, so that resizing for a picture never upsets the measures. Fonts creates a Font
 * at the first request for its name and keeps it until its own end, so the pointers it hands out
 * hold as long as it does.
 */
#include "engine/text/fonts.h"

#include <SDL_ttf.h>

#include <bit>
#include <cmath>

#include "engine/assets/theme.h"

namespace velmora::engine {
namespace {

namespace fs = std::filesystem;

constexpr int MEASURING_SIZE = 256;
constexpr size_t MAX_REMEMBERED_WIDTHS = 20000;
// Fonts are sized in whole points, so fractional pixel sizes are reached through the resolution.
constexpr int RENDERING_POINTS = 4;
constexpr float POINTS_PER_INCH = 72;

using Face = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

Face OpenFace(const fs::path& file, int hinting) {
  Face face(TTF_OpenFont(file.c_str(), MEASURING_SIZE), &TTF_CloseFont);
  if (!face) throw ContentError(file.string() + ": " + TTF_GetError());
  TTF_SetFontHinting(face.get(), hinting);
  return face;
}

// The first match in folder order wins, and an empty path means none. Because of `ignored`, a
// folder that does not exist counts as empty instead of throwing.
fs::path FindInstalled(const std::string& fileName) {
  for (const char* folder : {"/usr/share/fonts/truetype", "/usr/share/fonts", "/usr/local/share/fonts"}) {
    std::error_code ignored;
    for (const auto& entry :
         fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied, ignored)) {
      if (entry.path().filename() == fileName) return entry.path();
    }
  }
  return {};
}

}  // namespace

struct Font::Faces {
  Face measuring;
  Face rendering;
};

Font::Font(const fs::path& file)
    : faces(new Faces{OpenFace(file, TTF_HINTING_NONE), OpenFace(file, TTF_HINTING_LIGHT_SUBPIXEL)}) {
  int top = 0;
  TTF_GlyphMetrics32(faces->measuring.get(), 'H', nullptr, nullptr, nullptr, &top, nullptr);
  capHeight = static_cast<float>(top) / MEASURING_SIZE;
}

Font::~Font() = default;

bool Font::HasGlyph(char32_t character) const { return TTF_GlyphIsProvided32(faces->measuring.get(), character) != 0; }

float Font::Width(const std::string& text) {
  if (const auto known = widths.find(text); known != widths.end()) return known->second;
  // The whole memory is dropped at once when full; widths still in use are simply measured again.
  if (widths.size() >= MAX_REMEMBERED_WIDTHS) widths.clear();
  int width = 0;
  TTF_SizeUTF8(faces->measuring.get(), text.c_str(), &width, nullptr);
  return widths[text] = static_cast<float>(width) / MEASURING_SIZE;
}

Font::Picture Font::Render(const std::string& text, float pixelSize, int outlinePixels, bool italic) {
  TTF_Font* face = faces->rendering.get();
  // Pixels are points * resolution / 72: a 30 pixel text needs 30 * 72 / 4 = 540. The lower bound
  // keeps a tiny size from rounding to no resolution at all.
  const auto resolution =
      static_cast<unsigned>(std::max(1L, std::lround(pixelSize * POINTS_PER_INCH / RENDERING_POINTS)));
  // The face keeps its settings from the last picture, so each is set anew. The outline is off
  // while the ascent is read, and its width is added once in the result.
  TTF_SetFontOutline(face, 0);
  TTF_SetFontStyle(face, italic ? TTF_STYLE_ITALIC : TTF_STYLE_NORMAL);
  TTF_SetFontSizeDPI(face, RENDERING_POINTS, resolution, resolution);
  const int ascent = TTF_FontAscent(face);
  TTF_SetFontOutline(face, outlinePixels);
  return {TTF_RenderUTF8_Blended(face, text.c_str(), {255, 255, 255, 255}), outlinePixels, ascent + outlinePixels};
}

Fonts::Fonts(const Theme& theme) : theme(theme) {
  if (TTF_Init() != 0) throw std::runtime_error(std::string("Cannot start the font library: ") + TTF_GetError());
}

Fonts::~Fonts() {
  // The faces must close while the library still runs; left to the member's own destruction, they
  // would close after TTF_Quit.
  fonts.clear();
  TTF_Quit();
}

Font* Fonts::Find(const std::string& name) {
  // A name that is not found stays in the map as null, so the folders are searched only once for
  // it. The entry also exists before its figures are looked up, which ends a circle of fonts that
  // name each other.
  const auto [entry, isNew] = fonts.try_emplace(name);
  if (isNew) {
    const fs::path file = FindInstalled(theme.FontFile(name));
    if (!file.empty()) entry->second = std::make_unique<Font>(file);
    Font* font = entry->second.get();
    if (const std::string figures = theme.FiguresFont(name); font && !figures.empty()) font->figures = Find(figures);
  }
  return entry->second.get();
}

Font& Fonts::Get(const std::string& name) {
  Font* font = Find(name);
  if (!font) throw ContentError("The font '" + name + "' (" + theme.FontFile(name) + ") is not installed");
  return *font;
}

Font& Fonts::For(char32_t character, Font& preferred) {
  if (character >= '0' && character <= '9' && preferred.figures) return *preferred.figures;
  // ASCII characters are taken as present without asking the face. When no font has the character,
  // the preferred one draws it after all.
  if (character < 0x80 || preferred.HasGlyph(character)) return preferred;
  for (const char* name : {"fallback", "symbols"}) {
    if (Font* fallback = Find(name); fallback && fallback->HasGlyph(character)) return *fallback;
  }
  return preferred;
}

bool IsInvisibleMark(char32_t character) {
  const auto within = [character](char32_t first, char32_t last) { return character >= first && character <= last; };
  return character == 0x00AD || character == 0x034F || character == 0x061C || character == 0x180E ||
         character == 0xFEFF || within(0x200B, 0x200F) || within(0x202A, 0x202E) || within(0x2060, 0x206F) ||
         within(0xFE00, 0xFE0F) || within(0xE0000, 0xE0FFF);
}

}  // namespace velmora::engine
